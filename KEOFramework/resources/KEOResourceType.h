#ifndef KEORESOURCETYPE_H
#define KEORESOURCETYPE_H

// The kinds of catalogue entries; the names are the element names of "resources.xml".
enum KEOResourceType {
    KEO_RESOURCE_TYPE_GROUP = 0,
    KEO_RESOURCE_TYPE_IMAGE = 1,
    KEO_RESOURCE_TYPE_ANIMATION = 2,
    KEO_RESOURCE_TYPE_FONT = 4,
    KEO_RESOURCE_TYPE_AUDIO = 5,
    KEO_RESOURCE_TYPE_MUSIC = 6,
    KEO_RESOURCE_TYPE_STREAM = 7
};

#endif

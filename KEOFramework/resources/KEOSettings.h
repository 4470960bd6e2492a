#ifndef KEOSETTINGS_H
#define KEOSETTINGS_H

#include "resources/KEOProperties.h"

// The process-wide settings, never persisted. Holds "play.music".
class KEOSettings : public KEOProperties {
public:
    // Tests may make their own; the game uses the shared one.
    KEOSettings() {}

    static KEOSettings* SharedSettings();
};

#endif

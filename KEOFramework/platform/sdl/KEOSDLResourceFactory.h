#ifndef KEOSDLRESOURCEFACTORY_H
#define KEOSDLRESOURCEFACTORY_H

#include <string>

#include "resources/KEOResourceFactory.h"

// The desktop's resource factory: GLES surfaces for images, sprite-sheet animations, bitmap
// fonts, and the audio system's sounds and streamed music.
class KEOSDLResourceFactory : public KEOResourceFactory {
public:
    KEOResource* CreateResource(const std::string& id, const std::string& filename, KEOResourceType type) override;
    KEOResource* CreateResourceFromXML(TiXmlElement* element, KEOResourceType type) override;
};

#endif

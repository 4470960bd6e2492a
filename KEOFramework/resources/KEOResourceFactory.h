#ifndef KEORESOURCEFACTORY_H
#define KEORESOURCEFACTORY_H

#include "resources/KEOResourceType.h"

#include <string>

class KEOResource;
class TiXmlElement;

// Makes the platform's resource objects for each kind of the catalogue. The shared factory comes
// from the current platform object.
class KEOResourceFactory {
public:
    virtual ~KEOResourceFactory() {}

    virtual KEOResource* CreateResource(const std::string& id, const std::string& filename, KEOResourceType type) = 0;
    // An unloaded resource for one catalogue element, or null for kinds that make none.
    virtual KEOResource* CreateResourceFromXML(TiXmlElement* element, KEOResourceType type) = 0;

    // Asks KEOFramework::GetInstance() on the first call; null while there is no platform.
    static KEOResourceFactory* SharedFactory();
    static void DeleteFactory();

private:
    static KEOResourceFactory* sharedFactory;
};

#endif

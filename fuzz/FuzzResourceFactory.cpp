/*
 * Turns a resource type into an object, either from an id and file name or from an XML element,
 * and gives null for types that have no stand-alone object here.
 */
#include "FuzzResourceFactory.h"

#include "gfx/KEOAnimatedSurface.h"
#include "core/KEOMemory.h"
#include "resources/KEOResource.h"

KEOResource* FuzzResourceFactory::CreateResource(const std::string& id, const std::string& filename,
                                                 KEOResourceType type) {
    if (type == KEO_RESOURCE_TYPE_ANIMATION) return KEONEW KEOAnimatedSurface(id, filename);
    if (type == KEO_RESOURCE_TYPE_STREAM || type == KEO_RESOURCE_TYPE_GROUP) return nullptr;
    return KEONEW KEOResource(id, filename, type);
}

KEOResource* FuzzResourceFactory::CreateResourceFromXML(TiXmlElement* element, KEOResourceType type) {
    // Tested before the type, so a null element yields null whatever was asked for.
    if (!element) return nullptr;
    if (type == KEO_RESOURCE_TYPE_ANIMATION) return KEONEW KEOAnimatedSurface(element);
    if (type == KEO_RESOURCE_TYPE_STREAM || type == KEO_RESOURCE_TYPE_GROUP) return nullptr;
    return KEONEW KEOResource(element, type);
}

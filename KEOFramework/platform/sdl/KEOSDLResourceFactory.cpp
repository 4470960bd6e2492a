/*
 * Maps a resource type to a newly made object, starting either from an id and a file name or from
 * a catalogue element. Both entry points switch over the same five types, so a type added to one
 * needs its case in the other. Images, animations, fonts and music are built here with KEONEW,
 * while sounds go through CreateAudio to the shared audio system. A type without a case gives
 * null, which callers have to expect.
 */
#include "platform/sdl/KEOSDLResourceFactory.h"

#include "gfx/GLESSurface.h"
#include "gfx/KEOAnimatedSurface.h"
#include "audio/KEOAudio.h"
#include "audio/KEOAudioSystem.h"
#include "gfx/KEOBitmapFont.h"
#include "core/KEOMemory.h"
#include "resources/KEOResource.h"
#include "audio/OALMusic.h"

#include <tinyxml.h>

namespace {

// Effects are made by the audio system, which keeps them in its registry.
KEOResource* CreateAudio(const std::string& id, const std::string& filename) {
    // With no audio system running, the result is null, the same answer as for an unknown type.
    KEOAudioSystem* audioSystem = KEOAudioSystem::SharedAudioSystem();
    return audioSystem ? audioSystem->CreateAudio(id, filename) : nullptr;
}

}  // namespace

KEOResource* KEOSDLResourceFactory::CreateResource(const std::string& id, const std::string& filename,
                                                   KEOResourceType type) {
    switch (type) {
        case KEO_RESOURCE_TYPE_IMAGE: return KEONEW GLESSurface(id, filename);
        case KEO_RESOURCE_TYPE_ANIMATION: return KEONEW KEOAnimatedSurface(id, filename);
        case KEO_RESOURCE_TYPE_FONT: return KEONEW KEOBitmapFont(id, filename);
        case KEO_RESOURCE_TYPE_AUDIO: return CreateAudio(id, filename);
        case KEO_RESOURCE_TYPE_MUSIC: return KEONEW OALMusic(id, filename);
        default: return nullptr;
    }
}

KEOResource* KEOSDLResourceFactory::CreateResourceFromXML(TiXmlElement* element, KEOResourceType type) {
    if (!element) return nullptr;
    switch (type) {
        case KEO_RESOURCE_TYPE_IMAGE: return KEONEW GLESSurface(element);
        case KEO_RESOURCE_TYPE_ANIMATION: return KEONEW KEOAnimatedSurface(element);
        case KEO_RESOURCE_TYPE_FONT: return KEONEW KEOBitmapFont(element);
        case KEO_RESOURCE_TYPE_AUDIO: {
            const char* id = element->Attribute("id");
            const char* filename = element->Attribute("filename");
            // Attribute gives null for a missing attribute, and a std::string must not be built
            // from null, hence the empty strings.
            KEOResource::CheckCatalogueFileName(id ? id : "", filename ? filename : "");
            return CreateAudio(id ? id : "", filename ? filename : "");
        }
        case KEO_RESOURCE_TYPE_MUSIC: return KEONEW OALMusic(element);
        default: return nullptr;
    }
}

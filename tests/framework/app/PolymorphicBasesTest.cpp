#include <gtest/gtest.h>

#include <type_traits>

#include "audio/KEOAudio.h"
#include "audio/KEOAudioSystem.h"
#include "resources/KEOFile.h"
#include "resources/KEOFileManager.h"
#include "core/KEOFramework.h"
#include "audio/KEOMusic.h"
#include "core/KEORenderContext.h"
#include "gfx/KEORenderer.h"
#include "resources/KEOResource.h"
#include "resources/KEOResourceFactory.h"
#include "audio/KEOSound.h"
#include "ui/KEOWidgetContainer.h"
#include "core/KEOWindow.h"

namespace {

template <typename... Bases>
constexpr bool AllHaveVirtualDestructors() {
    return (std::has_virtual_destructor<Bases>::value && ...);
}

// The shell, the platform singletons and the resource owners all delete their
// objects through these base pointers; without a virtual destructor the platform's own clean-up
// (GL context, OpenAL device, open files) would never run.
TEST(PolymorphicBases, EveryBaseDeletedThroughAPointerHasAVirtualDestructor) {
    EXPECT_TRUE((AllHaveVirtualDestructors<KEOFramework, KEOWindow, KEORenderContext, KEORenderer>()));
    EXPECT_TRUE((AllHaveVirtualDestructors<KEOAudioSystem, KEOAudio, KEOSound, KEOMusic>()));
    EXPECT_TRUE((AllHaveVirtualDestructors<KEOFileManager, KEOFile, KEOResourceFactory, KEOResource>()));
    EXPECT_TRUE((AllHaveVirtualDestructors<KEOWidgetContainer>()));
}

}  // namespace

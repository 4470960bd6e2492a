#include <gtest/gtest.h>

#include <type_traits>

#include "KEOAudio.h"
#include "KEOAudioSystem.h"
#include "KEOFile.h"
#include "KEOFileManager.h"
#include "KEOFramework.h"
#include "KEOMusic.h"
#include "KEORenderContext.h"
#include "KEORenderer.h"
#include "KEOResource.h"
#include "KEOResourceFactory.h"
#include "KEOSound.h"
#include "KEOWidgetContainer.h"
#include "KEOWindow.h"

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

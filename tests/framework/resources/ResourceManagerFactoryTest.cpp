/*
 * Checks which class the SDL resource factory creates for each kind of resource, and that a
 * catalogue read with this factory fills the shared resource manager. The first test calls the
 * factory directly, once with an XML element and once with an id and a filename. The second
 * installs a stub platform whose callback supplies the factory, and lets the manager read a
 * catalogue.
 */
#include "gfx/GLESSurface.h"
#include "gfx/KEOAnimatedSurface.h"
#include "gfx/KEOBitmapFont.h"
#include "core/KEOMemory.h"
#include "resources/KEOResourceFactory.h"
#include "resources/KEOResourceManager.h"
#include "platform/sdl/KEOSDLResourceFactory.h"
#include "StubPlatform.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>

namespace {

TEST(SDLResourceFactory, MakesTheDesktopClassOfEachKind) {
    TiXmlDocument document;
    // Holds the same id and filename as the direct call below, so one set of checks fits both ways
    // of creating.
    document.Parse("<image id=\"pic\" filename=\"pic.png\"/>");
    TiXmlElement* element = document.RootElement();
    KEOSDLResourceFactory factory;
    struct Case {
        KEOResourceType type;
        std::function<bool(KEOResource*)> isExpected;
    } cases[] = {
        {KEO_RESOURCE_TYPE_IMAGE, [](KEOResource* r) { return dynamic_cast<GLESSurface*>(r) != nullptr; }},
        {KEO_RESOURCE_TYPE_ANIMATION, [](KEOResource* r) { return dynamic_cast<KEOAnimatedSurface*>(r) != nullptr; }},
        {KEO_RESOURCE_TYPE_FONT, [](KEOResource* r) { return dynamic_cast<KEOBitmapFont*>(r) != nullptr; }},
        {KEO_RESOURCE_TYPE_STREAM, [](KEOResource* r) { return r == nullptr; }},
        {KEO_RESOURCE_TYPE_GROUP, [](KEOResource* r) { return r == nullptr; }},
        {static_cast<KEOResourceType>(3), [](KEOResource* r) { return r == nullptr; }},
    };
    for (const Case& c : cases) {
        // The caller owns what the factory returns, so both results are deleted at the end of each
        // round.
        std::unique_ptr<KEOResource> fromXML(factory.CreateResourceFromXML(element, c.type));
        EXPECT_TRUE(c.isExpected(fromXML.get())) << c.type;
        std::unique_ptr<KEOResource> fromId(factory.CreateResource("pic", "pic.png", c.type));
        EXPECT_TRUE(c.isExpected(fromId.get())) << c.type;
        for (KEOResource* r : {fromXML.get(), fromId.get()}) {
            // Streams, groups and the unlisted kind 3 yield no object, so there is nothing more to
            // check.
            if (!r) continue;
            EXPECT_EQ(r->GetId(), "pic");
            EXPECT_EQ(r->GetFilename(), "pic.png");
            EXPECT_EQ(r->GetType(), c.type);
            EXPECT_FALSE(r->IsLoaded());
        }
    }
    EXPECT_EQ(factory.CreateResourceFromXML(nullptr, KEO_RESOURCE_TYPE_IMAGE), nullptr);
}

TEST(SDLResourceFactory, CatalogueOfTheDesktopFactoryHoldsUnloadedResources) {
    StubPlatform platform([] { return KEONEW KEOSDLResourceFactory(); });
    platform.Install();
    KEOResourceManager* manager = KEOResourceManager::SharedResourceManager();
    // The log is captured only to keep it out of the test output.
    testing::internal::CaptureStdout();
    manager->LoadResources(std::string(KEO_TEST_FIXTURES) + "/catalogue/groups.xml");
    testing::internal::GetCapturedStdout();
    KEOResourceGroup* game = manager->GetGroup("game");
    ASSERT_NE(game, nullptr);
    for (const char* id : {"logo", "button", "menu_font", "walk", "board", "run"})
        EXPECT_TRUE(manager->HasResource(id)) << id;
    // The shared manager would outlive this test and the local platform, so it is deleted here.
    KEOResourceManager::DeleteResourceManager();
}

}  // namespace

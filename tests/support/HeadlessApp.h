#ifndef HEADLESSAPP_H
#define HEADLESSAPP_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "harness/KEOSDLHarness.h"

class KEOApplication;
class KEOSDLFramework;

// A test fixture that runs an application on the real platform without a display: offscreen
// GLES, the virtual clock, injected input. Launch it with a factory for the application under
// test, step frames, and read back what was drawn:
//
//   TEST_F(MyScreenTest, ...) {
//       ASSERT_TRUE(Launch([] { return new MyApp(); }));
//       harness->Tap(240, 160);
//       harness->StepFrames(10);
//       EXPECT_EQ(255, harness->ReadPixel(0, 0).red);
//   }
//
// The application is quit (DoQuit) and deleted, and the platform torn down, in TearDown.
class HeadlessApp : public testing::Test {
protected:
    HeadlessApp();
    ~HeadlessApp() override;

    // make creates the application (its constructor makes it the shared one); platform, when
    // given, replaces the default platform object and is owned from then on. The application
    // has run DoInit and DoStart when this returns true.
    bool Launch(std::function<KEOApplication*()> make, KEOSDLFramework* platform = nullptr);

    void TearDown() override;

    // Saves the current frame under the build's capture folder and returns the file's path.
    std::string Capture(const std::string& fileName);

    std::unique_ptr<KEOSDLHarness> harness;
};

#endif

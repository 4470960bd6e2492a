/*
 * Passes launching, teardown and frame capture on to the harness, whose lifetime is that of the
 * running application.
 */
#include "HeadlessApp.h"

#include "app/KEOApplication.h"
#include "platform/sdl/KEOSDLFramework.h"

#include <filesystem>

HeadlessApp::HeadlessApp() : harness(new KEOSDLHarness()) {}

HeadlessApp::~HeadlessApp() {}

bool HeadlessApp::Launch(std::function<KEOApplication*()> make, KEOSDLFramework* platform) {
    return harness->Launch(
        [make](int, char**) {
            make();
            return 0;
        },
        {}, platform);
}

void HeadlessApp::TearDown() { harness.reset(); }

std::string HeadlessApp::Capture(const std::string& fileName) {
    std::filesystem::path folder = std::filesystem::path(KEO_TEST_BUNDLE).parent_path() / "test-captures";
    // A failure here is not reported by itself; the capture then cannot be written, and the caller
    // gets an empty path.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string path = (folder / fileName).string();
    return harness->CaptureFrame(path) ? path : std::string();
}

#ifndef STUBPLATFORM_H
#define STUBPLATFORM_H

#include "core/KEOFramework.h"

#include <functional>
#include <string>

// A platform object for tests: resource factories come from a function the test chooses, files
// from the desktop file manager, and there is nothing else. Install() makes it the current
// platform; the destructor removes it again, with the file manager it made.
class StubPlatform : public KEOFramework {
public:
    explicit StubPlatform(std::function<KEOResourceFactory*()> makeFactory);
    ~StubPlatform() override;

    void Install();

    KEOWindow* CreateWindow() override { return nullptr; }
    KEORenderer* CreateRenderer() override { return nullptr; }
    KEOAudioSystem* CreateAudioSystem() override { return nullptr; }
    KEOTimer* CreateTimer() override { return nullptr; }
    KEOResourceFactory* CreateResourceFactory() override;
    KEOFileManager* CreateFileManager() override;
    void ShowSystemAlert(const std::string&) override {}
    void ShowSystemAlertAndExit(const std::string&) override {}
    void ShowVirtualKeyboard(bool, KEOKeyboardTypeEnum) override {}
    void PumpEvents() override {}

    int factoriesMade;

private:
    std::function<KEOResourceFactory*()> makeFactory;
};

#endif

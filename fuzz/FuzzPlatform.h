#ifndef FUZZPLATFORM_H
#define FUZZPLATFORM_H

#include "core/KEOFramework.h"

// The platform of the fuzz targets: no window, renderer, sound or timer; resources come from
// FuzzResourceFactory, and files from the desktop file manager when asked for. The log is
// silenced, as millions of inputs would otherwise print millions of lines.
class FuzzPlatform : public KEOFramework {
public:
    explicit FuzzPlatform(bool withFileManager);

    // Makes a process-wide platform current, once.
    static void Install(bool withFileManager);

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

private:
    bool withFileManager;
};

#endif

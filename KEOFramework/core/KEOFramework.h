/*
 * Lets shared code obtain its window, renderer, audio, timer, resource and file objects without
 * naming a platform. One implementation is installed through SetPlatform, and GetInstance returns
 * null before that and after DeleteInstance.
 */
#ifndef KEOFRAMEWORK_H
#define KEOFRAMEWORK_H

#include <string>

class KEOWindow;
class KEORenderer;
class KEOAudioSystem;
class KEOTimer;
class KEOResourceFactory;
class KEOFileManager;

// 1 number pad, 2 phone pad, anything else the default keyboard.
typedef int KEOKeyboardTypeEnum;

// The abstract platform factory: one implementation per platform, installed by main.
class KEOFramework {
public:
    // Virtual because DeleteInstance destroys the implementation through a pointer to this base.
    virtual ~KEOFramework() {}

    virtual KEOWindow* CreateWindow() = 0;
    virtual KEORenderer* CreateRenderer() = 0;
    virtual KEOAudioSystem* CreateAudioSystem() = 0;
    virtual KEOTimer* CreateTimer() = 0;
    virtual KEOResourceFactory* CreateResourceFactory() = 0;
    virtual KEOFileManager* CreateFileManager() = 0;
    virtual void ShowSystemAlert(const std::string& message) = 0;
    virtual void ShowSystemAlertAndExit(const std::string& message) = 0;
    virtual void ShowVirtualKeyboard(bool show, KEOKeyboardTypeEnum type) = 0;
    virtual void PumpEvents() = 0;

    // The framework must come from new, since DeleteInstance deletes it; the name is copied.
    static void SetPlatform(const char* name, KEOFramework* framework);
    static KEOFramework* GetInstance();
    static const char* GetPlatformName();
    static void DeleteInstance();

private:
    static char* currentPlatform;
    static KEOFramework* currentFramework;
};

#endif

#ifndef KEOFRAMEWORKAPPDELEGATE_H
#define KEOFRAMEWORKAPPDELEGATE_H

#include <functional>

union SDL_Event;

// The application delegate of the desktop: turns SDL's events into the life cycle of the shared
// application and beats its frame timer at 60 Hz.
//
//   launch            -> the bundle becomes the current directory, then the game's main hook
//   focus gained      -> activate: DoInit and DoStart the first time, then the frame timer runs
//   focus lost        -> resign: the frame timer stops (touches in progress are cancelled)
//   window closed     -> terminate: DoQuit, the application is deleted
//   low memory        -> the resource manager logs what it holds
//
// The desktop gives no activation at launch before the window exists, so launching activates
// once by itself. Run drives all of this from the real clock; the headless harness calls the
// same steps frame by frame on the virtual clock.
class KEOFrameworkAppDelegate {
public:
    typedef std::function<int(int, char**)> MainHook;

    // Copies the arguments and reads the user default "play.music" into the settings.
    KEOFrameworkAppDelegate(int argc, char** argv, MainHook mainHook);
    // Frees the argument copies and deletes the platform object.
    ~KEOFrameworkAppDelegate();

    KEOFrameworkAppDelegate(const KEOFrameworkAppDelegate&) = delete;
    KEOFrameworkAppDelegate& operator=(const KEOFrameworkAppDelegate&) = delete;

    // The delegate that exists, null when none does.
    static KEOFrameworkAppDelegate* SharedDelegate();

    // Launches, activates and runs frames until the application terminates; returns the
    // process's exit status (0, or -1 after a fatal error).
    int Run();

    void ApplicationDidFinishLaunching();
    void ApplicationDidBecomeActive();
    void ApplicationWillResignActive();
    void ApplicationDidReceiveMemoryWarning();
    void ApplicationWillTerminate();

    // The alert of a fatal error was dismissed: once the current frame or event has been dealt
    // with, the application quits and the exit status becomes -1.
    void AlertDismissedWithExit();

    void StartTimer();
    void StopTimer();
    bool IsTimerRunning() const { return timerRunning; }

    // Handles every pending SDL event.
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    // One beat of the frame timer: a frame when the timer runs.
    void Tick();

    bool IsTerminated() const { return terminated; }
    int GetExitStatus() const { return exitStatus; }
    int GetArgc() const { return argc; }
    char** GetArgv() const { return argv; }

private:
    void ReadUserDefaults();
    void HandleWindowEvent(const SDL_Event& event);
    void FinishPendingExit();
    void SetAudioSessionActive(bool active);

    int argc;
    char** argv;
    MainHook mainHook;
    bool timerRunning;
    bool terminated;
    bool exitPending;
    int exitStatus;
    double nextTickSeconds;

    static KEOFrameworkAppDelegate* sharedDelegate;
};

#endif

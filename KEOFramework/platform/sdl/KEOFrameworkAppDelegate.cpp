/*
 * Runs the program's main loop and life cycle on SDL. Run launches and activates once, then
 * alternates between waiting for events and running a frame when the next beat is due; without the
 * timer it sleeps until an event arrives. Window events start and stop the timer together with the
 * audio session, and other input goes to the window. Two paths end the loop, a normal termination
 * and a fatal error, and both set terminated before the application quits. The fatal one is only
 * flagged at first and carried out by FinishPendingExit at the end of an event, a pump or a frame.
 */
#include "platform/sdl/KEOFrameworkAppDelegate.h"

#include "app/KEOApplication.h"
#include "audio/KEOAudioSession.h"
#include "core/KEOFramework.h"
#include "core/KEOLogger.h"
#include "resources/KEOResourceManager.h"
#include "platform/sdl/KEOSDLEventTranslator.h"
#include "platform/sdl/KEOSDLFileManager.h"
#include "platform/sdl/KEOSDLFramework.h"
#include "platform/sdl/KEOSDLUserDefaults.h"
#include "platform/sdl/KEOSDLWindow.h"
#include "resources/KEOSettings.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

const double TICK_SECONDS = 1.0 / 60.0;
// After a stall (a dragged window, a debugger) the beat starts afresh instead of catching up.
const double MAX_LAG_SECONDS = 0.25;

// The counter's starting point is arbitrary, so only differences between two results mean
// anything.
double NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Null when the framework instance is not the SDL one, or has no window; callers must check.
KEOSDLWindow* CurrentWindow() {
    KEOSDLFramework* platform = dynamic_cast<KEOSDLFramework*>(KEOFramework::GetInstance());
    return platform ? platform->GetWindow() : nullptr;
}

}  // namespace

KEOFrameworkAppDelegate* KEOFrameworkAppDelegate::sharedDelegate = nullptr;

KEOFrameworkAppDelegate::KEOFrameworkAppDelegate(int argCount, char** args, MainHook hook)
    : argc(argCount < 0 ? 0 : argCount),
      argv(nullptr),
      mainHook(std::move(hook)),
      timerRunning(false),
      terminated(false),
      exitPending(false),
      exitStatus(0),
      nextTickSeconds(0.0) {
    sharedDelegate = this;
    // The extra zeroed slot ends the array with a null pointer, as main's own argv does.
    argv = static_cast<char**>(std::calloc(static_cast<size_t>(argc) + 1, sizeof(char*)));
    for (int i = 0; i < argc; ++i) argv[i] = strdup(args && args[i] ? args[i] : "");
    ReadUserDefaults();
}

KEOFrameworkAppDelegate::~KEOFrameworkAppDelegate() {
    for (int i = 0; i < argc; ++i) std::free(argv[i]);
    std::free(argv);
    argv = nullptr;
    KEOFramework::DeleteInstance();
    KEOAudioSession::DeleteAudioSession();
    // Leaves the pointer alone if another delegate has since taken its place.
    if (sharedDelegate == this) sharedDelegate = nullptr;
}

KEOFrameworkAppDelegate* KEOFrameworkAppDelegate::SharedDelegate() { return sharedDelegate; }

void KEOFrameworkAppDelegate::ReadUserDefaults() {
    KEOSDLUserDefaults defaults(KEOSDLFileManager::FindDocumentsRoot());
    bool playMusic = defaults.GetBool("play.music", true);
    KEOSettings::SharedSettings()->SetValue("play.music", playMusic);
    KEOAudioSession::SharedAudioSession()->PlayMusic(playMusic);
}

void KEOFrameworkAppDelegate::SetAudioSessionActive(bool active) {
    if (active) {
        KEOAudioSession::SharedAudioSession()->Activate();
    } else {
        KEOAudioSession::SharedAudioSession()->Deactivate();
    }
}

int KEOFrameworkAppDelegate::Run() {
    ApplicationDidFinishLaunching();
    if (!terminated) ApplicationDidBecomeActive();
    while (!terminated) {
        SDL_Event event;
        if (timerRunning) {
            double wait = nextTickSeconds - NowSeconds();
            // Rounded up, because a wait cut from 16.2 to 16 ms would wake too early and spin
            // through zero-length waits until the beat.
            int waitMillis = wait > 0.0 ? static_cast<int>(std::ceil(wait * 1000.0)) : 0;
            if (SDL_WaitEventTimeout(&event, waitMillis)) HandleEvent(event);
        } else if (SDL_WaitEvent(&event)) {
            HandleEvent(event);
        }
        // Drains the rest of the events before the frame, so the frame sees all input that has
        // arrived by now.
        PumpEvents();
        if (terminated || !timerRunning) continue;
        double now = NowSeconds();
        if (now >= nextTickSeconds) {
            // Counts from the planned beat, not from now, so small delays do not add up. A beat
            // due at 10.000 but reached at 10.100 plans 10.017, and the missed frames follow back
            // to back. Reached at 10.400, it would lag by 0.383, above the limit, so the next beat
            // becomes 10.417.
            nextTickSeconds += TICK_SECONDS;
            if (now - nextTickSeconds > MAX_LAG_SECONDS) nextTickSeconds = now + TICK_SECONDS;
            Tick();
        }
    }
    return exitStatus;
}

void KEOFrameworkAppDelegate::ApplicationDidFinishLaunching() {
    KEO_LOG_DEBUG("applicationDidFinishLaunching");
    std::string bundle = KEOSDLFileManager::FindBundleRoot();
    if (bundle.empty() || chdir(bundle.c_str()) != 0) {
        KEO_LOG_WARN("Could not make the bundle '%s' the current directory", bundle.c_str());
    } else if (std::getenv("QUILLABEE_BUNDLE")) {
        // A relative folder given by the user would be looked up from inside the bundle from now
        // on; the file manager, made later, must find the same folder.
        setenv("QUILLABEE_BUNDLE", bundle.c_str(), 1);
    }
    if (mainHook) mainHook(argc, argv);
    // The hook's return value is not used; what counts is whether it left a shared application
    // behind.
    if (!KEOApplication::SharedApplication()) {
        KEO_LOG_ERROR("The game's main hook created no application");
        // Makes Run skip both activation and the loop and return -1.
        terminated = true;
        exitStatus = -1;
    }
}

void KEOFrameworkAppDelegate::ApplicationDidBecomeActive() {
    KEO_LOG_DEBUG("applicationDidBecomeActive");
    KEOApplication* app = KEOApplication::SharedApplication();
    if (terminated || !app) return;
    // Later activations find the application running and only restart the timer and the audio.
    if (!app->IsRunning()) {
        app->DoInit();
        // An install found broken during the initialisation starts nothing; the exit follows.
        if (!exitPending) app->DoStart();
    }
    StartTimer();
    SetAudioSessionActive(true);
    // An exit requested during DoInit is carried out here, which also stops the timer and audio
    // started just above.
    FinishPendingExit();
}

void KEOFrameworkAppDelegate::ApplicationWillResignActive() {
    KEO_LOG_DEBUG("applicationWillResignActive");
    StopTimer();
    SetAudioSessionActive(false);
}

void KEOFrameworkAppDelegate::ApplicationDidReceiveMemoryWarning() {
    KEO_LOG_DEBUG("applicationDidReceiveMemoryWarning");
    KEOResourceManager::SharedResourceManager()->DumpMemoryUsage();
}

void KEOFrameworkAppDelegate::ApplicationWillTerminate() {
    if (terminated) return;
    KEO_LOG_DEBUG("applicationWillTerminate");
    // Set before DoQuit, so a nested call returns at the check above and both event loops stop.
    terminated = true;
    KEOApplication* app = KEOApplication::SharedApplication();
    // Kept as a copy because the last log line needs the name after the application is deleted.
    std::string name = app ? app->GetName() : std::string();
    KEO_LOG_INFO("Shutting down application '%s'...", name.c_str());
    StopTimer();
    if (app) app->DoQuit();
    KEOApplication::DeleteSharedApplication();
    SetAudioSessionActive(false);
    KEO_LOG_INFO("Application '%s' finished successfully.", name.c_str());
}

// Only sets the flag: the caller may be deep inside the application that the exit deletes.
void KEOFrameworkAppDelegate::AlertDismissedWithExit() { exitPending = true; }

// The fatal-error alert may come from inside a frame; quitting waits until that frame is over.
void KEOFrameworkAppDelegate::FinishPendingExit() {
    if (!exitPending || terminated) return;
    exitPending = false;
    terminated = true;
    StopTimer();
    KEOApplication* app = KEOApplication::SharedApplication();
    if (app) app->DoQuit();
    KEOApplication::DeleteSharedApplication();
    SetAudioSessionActive(false);
    // Read through a static call, as the application is already gone.
    exitStatus = KEOApplication::GetErrorExitStatus();
}

void KEOFrameworkAppDelegate::StartTimer() {
    // A second start must not shift the beat already planned.
    if (timerRunning) return;
    timerRunning = true;
    nextTickSeconds = NowSeconds() + TICK_SECONDS;
}

void KEOFrameworkAppDelegate::StopTimer() { timerRunning = false; }

// Stops at the event that terminates the application; those behind it stay unhandled.
void KEOFrameworkAppDelegate::PumpEvents() {
    SDL_Event event;
    while (!terminated && SDL_PollEvent(&event)) HandleEvent(event);
    // Needed even when no event was pending, since HandleEvent then never ran.
    FinishPendingExit();
}

void KEOFrameworkAppDelegate::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: ApplicationWillTerminate(); break;
        case SDL_APP_LOWMEMORY: ApplicationDidReceiveMemoryWarning(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        default:
            // The window may be missing, in which case the event is dropped.
            if (KEOSDLWindow* window = CurrentWindow()) window->HandleInputEvent(event);
            break;
    }
    FinishPendingExit();
}

void KEOFrameworkAppDelegate::HandleWindowEvent(const SDL_Event& event) {
    KEOSDLWindow* window = CurrentWindow();
    // Events for any other window must not pause or resume the application.
    if (!window || event.window.windowID != window->GetSDLWindowID()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: ApplicationDidBecomeActive(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Comes before the timer stops; the cancellations wait in the input queue until frames
            // run again.
            window->GetEventTranslator()->CancelTouches();
            ApplicationWillResignActive();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Without the frame timer nothing redraws; show the last frame in the new layout.
            if (!timerRunning && window->HasContext()) window->DisplayContext();
            break;
        default: break;
    }
}

void KEOFrameworkAppDelegate::Tick() {
    // Repeated here because Tick is public and can be called without Run's own checks.
    if (terminated || !timerRunning) return;
    KEOApplication* app = KEOApplication::SharedApplication();
    if (app) app->DoLoop();
    // The application may be deleted here, so app must not be used after this call.
    FinishPendingExit();
}

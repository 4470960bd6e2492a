/*
 * Carries the game from setup to teardown. DoInit builds the window, renderer, audio, timers and
 * global managers, loads the resource catalogue and only then calls the game's Init. DoStart
 * starts both clocks, and each DoLoop runs one update and one draw and measures how long they
 * took. DoQuit takes down everything but the window and renderer, which live until the destructor.
 * QuitWithStatus is the way out on an error: it records the exit status and leaves the ending of
 * the process to the platform.
 */
#include "app/KEOApplication.h"

#include "audio/KEOAudioSystem.h"
#include "gfx/KEOColor.h"
#include "resources/KEOFileManager.h"
#include "core/KEOFramework.h"
#include "gfx/KEOGraphics.h"
#include "input/KEOInput.h"
#include "core/KEOMemory.h"
#include "ui/KEOMenuManager.h"
#include "gfx/KEORenderer.h"
#include "resources/KEOResourceManager.h"
#include "core/KEOTimer.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetManager.h"

#include <cstdio>

const std::string KEOApplication::DEFAULT_FONT_NAME = "default_font";
KEOApplication* KEOApplication::sharedApplication = nullptr;
int KEOApplication::errorExitStatus = -1;

namespace {
const float FPS_INTERVAL_MILLIS = 500.0f;
const char* const RESOURCE_CATALOGUE = "resources.xml";
// The exit status of an install that cannot run: a file of the bundle is missing or damaged.
const int BROKEN_INSTALL_STATUS = 1;
}  // namespace

KEOApplication::KEOApplication()
    : running(false),
      showFPS(false),
      fps(0.0f),
      name(),
      width(480),
      height(320),
      fullscreen(true),
      orientation(KEO_WINDOW_LANDSCAPE),
      menuManager(nullptr),
      window(nullptr),
      framework(nullptr),
      renderer(nullptr),
      gameTimer(nullptr),
      widgetTimer(nullptr),
      fpsFrames(0),
      fpsAccumDelta(0.0f) {
    // A second application object would replace the first here, which is why the destructor clears
    // the pointer only if it still refers to the object being destroyed.
    sharedApplication = this;
}

KEOApplication::~KEOApplication() {
    if (sharedApplication == this) sharedApplication = nullptr;
    // The renderer goes before the window, because it was given that window as its render context.
    if (renderer) {
        renderer->Destroy();
        delete renderer;
        renderer = nullptr;
    }
    delete window;
    window = nullptr;
    // DoQuit has normally freed the timers and set them to null, which makes these lines harmless;
    // they matter when the object is destroyed without it. The clock is cleared first so that
    // widgets are not left with a pointer to a deleted timer.
    if (KEOWidget::GetClock() == widgetTimer) KEOWidget::SetClock(nullptr);
    delete gameTimer;
    gameTimer = nullptr;
    delete widgetTimer;
    widgetTimer = nullptr;
}

void KEOApplication::Init() {}

void KEOApplication::Start() {}

void KEOApplication::Update() {
    // The manager is null again after DoQuit, so a late update does nothing.
    if (keoWidgetManager) keoWidgetManager->UpdateAll();
}

void KEOApplication::Draw() {}

void KEOApplication::Quit() {}

void KEOApplication::DoInit() {
    framework = KEOFramework::GetInstance();
    if (!framework) return;  // nothing to run on; the caller has not installed a platform

    window = framework->CreateWindow();
    window->Initialize(static_cast<unsigned>(width), static_cast<unsigned>(height), fullscreen, orientation);
    // The request may not be met exactly, so the members take the size and mode the window
    // reports. Code that reads width and height before this point sees only what was asked for.
    width = static_cast<int>(window->GetWidth());
    height = static_cast<int>(window->GetHeight());
    fullscreen = window->IsFullscreen();

    renderer = framework->CreateRenderer();
    renderer->SetRenderContext(window);

    KEOAudioSystem::SharedAudioSystem()->Initialize(nullptr);

    gameTimer = framework->CreateTimer();
    widgetTimer = framework->CreateTimer();
    KEOWidget::SetClock(widgetTimer);

    keoInput = KEONEW KEOInput();
    keoWidgetManager = KEONEW KEOWidgetManager(0);
    keoMenuManager = KEONEW KEOMenuManager();
    menuManager = keoMenuManager;

    // Without its catalogue the game would run on in a black window; nothing can be shown.
    if (!KEOResourceManager::SharedResourceManager()->LoadResources(RESOURCE_CATALOGUE)) {
        const std::string catalogue = RESOURCE_CATALOGUE;
        QuitWithStatus(BROKEN_INSTALL_STATUS,
                       name + " cannot start: the installation is damaged. The resource catalogue '" + catalogue +
                           "' is missing or cannot be read; install the game again.");
        return;
    }

    // The game's hook comes last, so it can rely on the services, the managers and the loaded
    // catalogue.
    Init();
}

void KEOApplication::DoStart() {
    // The timers are null when DoInit returned early for want of a platform.
    if (gameTimer) gameTimer->Start();
    if (widgetTimer) widgetTimer->Start();
    Start();
    // Set after the hook, so IsRunning still answers false while Start runs.
    running = true;
}

void KEOApplication::DoLoop() {
    unsigned t0 = KEOTimerGetMillis();
    DoUpdate();
    DoDraw();
    // The subtraction is unsigned, so the interval stays right even if the millisecond counter
    // wraps between the two readings.
    AccountFrameTime(KEOTimerGetMillis() - t0);
}

// The figure counts frames per second of busy time (update plus draw); the idle time between
// timer ticks is left out.
void KEOApplication::AccountFrameTime(unsigned busyMillis) {
    fpsAccumDelta += static_cast<float>(busyMillis);
    ++fpsFrames;
    // The figure is renewed only after at least 500 ms of busy time. With 16 ms per frame, 31
    // frames give 496 and change nothing; the 32nd makes 512, and 32 / 0.512 gives 62.5. Both
    // counters then start again from zero.
    if (fpsAccumDelta >= FPS_INTERVAL_MILLIS) {
        fps = static_cast<float>(fpsFrames / (static_cast<double>(fpsAccumDelta) * 0.001));
        fpsAccumDelta = 0.0f;
        fpsFrames = 0;
    }
}

void KEOApplication::DoUpdate() { Update(); }

void KEOApplication::DoDraw() {
    if (!renderer) return;
    renderer->SetRenderContext(window);
    // A frame that cannot begin is dropped whole: neither Draw nor EndRender runs for it.
    if (!renderer->BeginRender()) return;
    renderer->Clear(KEOColor::BLACK);
    Draw();
    // Drawn after the game's own frame so that the figure lies on top of it.
    if (showFPS) DrawFPS();
    renderer->EndRender();
    renderer->PresentRender();
}

void KEOApplication::DrawFPS() {
    char text[32];
    std::snprintf(text, sizeof(text), "FPS: %.1f", static_cast<double>(fps));
    KEOGraphics g(nullptr);
    g.DrawText(text, 5, 5);
}

void KEOApplication::DoQuit() {
    running = false;
    // The game's hook runs before any teardown, while its resources, widgets and menus still
    // exist.
    Quit();

    KEOAudioSystem::SharedAudioSystem()->Shutdown();
    KEOAudioSystem::DeleteAudioSystem();

    // Menus still in the widget tree are removed from it by the widget manager below.
    if (keoMenuManager) {
        keoMenuManager->DeleteAll();
        delete keoMenuManager;
        keoMenuManager = nullptr;
    }
    menuManager = nullptr;
    if (keoWidgetManager) {
        keoWidgetManager->RemoveAllWidgets(true, true);
        delete keoWidgetManager;
        keoWidgetManager = nullptr;
    }
    if (keoInput) {
        keoInput->ClearQueue();
        delete keoInput;
        keoInput = nullptr;
    }

    // Resources are freed after the menus and widgets, so the teardown of those still runs with
    // the resources in place.
    KEOResourceManager::SharedResourceManager()->FreeAllResources();
    KEOResourceManager::DeleteResourceManager();
    KEOFileManager::DeleteFileManager();

    // A clock that someone else has installed is left alone; only this object's own timer is
    // withdrawn before it is deleted.
    if (KEOWidget::GetClock() == widgetTimer) KEOWidget::SetClock(nullptr);
    delete gameTimer;
    gameTimer = nullptr;
    delete widgetTimer;
    widgetTimer = nullptr;
}

KEOApplication* KEOApplication::SharedApplication() { return sharedApplication; }

void KEOApplication::DeleteSharedApplication() {
    delete sharedApplication;
    sharedApplication = nullptr;
}

void KEOApplication::QuitWithError(int, const std::string& message) { QuitWithStatus(-1, message); }

void KEOApplication::QuitWithStatus(int status, const std::string& message) {
    // Stored before the alert, so the status is already in place when the platform ends the
    // process.
    errorExitStatus = status;
    // The alert may not show (no desktop, or the process ends before it is seen); standard error
    // keeps the word.
    std::fprintf(stderr, "%s\n", message.c_str());
    // Flushed now because the alert call may end the process. Without a platform the function
    // simply returns after this, and the caller goes on.
    std::fflush(stderr);
    KEOFramework* platform = KEOFramework::GetInstance();
    if (platform) platform->ShowSystemAlertAndExit(message);
}

#ifndef KEOAPPLICATION_H
#define KEOAPPLICATION_H

#include <string>

#include "core/KEOWindow.h"

class KEOFramework;
class KEOMenuManager;
class KEORenderer;
class KEOTimer;

// The base of the game's one application object and the skeleton every frame runs through. It
// creates the platform services through the current KEOFramework, owns the window, the renderer
// and two timers, creates the framework globals (keoInput, keoWidgetManager, keoMenuManager),
// runs one update and one draw per tick of the platform's 60 Hz timer, keeps a frame-rate figure
// and tears everything down in a fixed order. The game plugs in through Init, Start, Update, Draw
// and Quit.
class KEOApplication {
public:
    // The resource id of the font every new drawing state starts with.
    static const std::string DEFAULT_FONT_NAME;

    // Registers the new object as the shared application.
    KEOApplication();
    virtual ~KEOApplication();

    KEOApplication(const KEOApplication&) = delete;
    KEOApplication& operator=(const KEOApplication&) = delete;

    virtual void Init();
    virtual void Start();
    // Updates the widget tree, which routes the frame's input.
    virtual void Update();
    virtual void Draw();
    virtual void Quit();

    void DoInit();
    void DoStart();
    void DoLoop();
    void DoUpdate();
    void DoDraw();
    void DoQuit();

    bool IsRunning() const { return running; }
    const std::string& GetName() const { return name; }

    static KEOApplication* SharedApplication();
    static void DeleteSharedApplication();
    // Writes message to standard error, shows it to the user and quits once it is dismissed;
    // frames go on until then. The process exits with -1; code is not used.
    static void QuitWithError(int code, const std::string& message);
    // The same, with the process's exit status chosen by the caller (1 for a broken install, as
    // when no window can be opened).
    static void QuitWithStatus(int status, const std::string& message);
    // The exit status of the last quit with an error, -1 before any.
    static int GetErrorExitStatus() { return errorExitStatus; }

    // Read directly by the rest of the framework and the game.
    bool running;
    bool showFPS;
    float fps;
    std::string name;
    int width;
    int height;
    bool fullscreen;
    KEOWindowOrientationEnum orientation;
    KEOMenuManager* menuManager;
    KEOWindow* window;
    KEOFramework* framework;
    KEORenderer* renderer;
    // The game's clock, paused while the game is paused.
    KEOTimer* gameTimer;
    // The clock of widget slides and the pause menu; never paused.
    KEOTimer* widgetTimer;

private:
    void DrawFPS();
    void AccountFrameTime(unsigned busyMillis);

    // The frame-rate accounting: frames and busy milliseconds since the figure was last computed.
    unsigned short fpsFrames;
    float fpsAccumDelta;

    static KEOApplication* sharedApplication;
    static int errorExitStatus;
};

// The game's entry hook: creates the one application object and returns 0.
int KEOmain(int argc, char** argv);

#endif

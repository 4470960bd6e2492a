#ifndef DRIVERDEMOAPPLICATION_H
#define DRIVERDEMOAPPLICATION_H

#include <string>

#include "app/KEOApplication.h"
#include "ui/KEOButtonListener.h"

class DriverDemoPad;
class DriverDemoTarget;
class KEOAnimatedSurface;
class KEOFont;
class KEOGraphics;
class KEOMusicPlayer;
class KEOSoundPlayer;
class KEOSurface;
class KEOWidgetButton;

// A small scene of the framework on the baked bundle, for the driver tool: a picture, a PVR
// texture, a line in each font, a running animation, a button that plays an effect and counts
// its presses, a pad that can be dragged onto a truck, and the menu music looping.
//
// Lamps (solid squares and strips) show the state of the scene in fixed colours so that a
// script can check it pixel by pixel: the tally under the button, the truck's lamp strip and
// the music lamp.
class DriverDemoApplication : public KEOApplication, public KEOButtonListener {
public:
    static const unsigned BUTTON_ID = 1;
    static const unsigned PAD_ID = 2;
    static const unsigned TARGET_ID = 3;
    static const unsigned short PAD_OBJECT_ID = 7;
    static const int TALLY_LAMPS = 10;

    // The launch hook that creates the scene in place of the game.
    static int Main(int argc, char** argv);

    DriverDemoApplication();
    ~DriverDemoApplication() override;

    void Init() override;
    void Start() override;
    void Update() override;
    void Draw() override;
    void Quit() override;

    bool ButtonDepress(unsigned id) override;

    int GetPresses() const { return presses; }
    bool IsPadPlaced() const;

private:
    void CreateWidgets();
    void DrawBackdrop(KEOGraphics* g);
    void DrawTexts(KEOGraphics* g);
    void DrawTally(KEOGraphics* g);
    void DrawMusicLamp(KEOGraphics* g);
    void PadAccepted();

    KEOSoundPlayer* soundPlayer;
    KEOMusicPlayer* musicPlayer;
    KEOSurface* backdrop;
    KEOSurface* picture;
    KEOAnimatedSurface* animation;
    KEOFont* defaultFont;
    KEOFont* gameFont;
    // Widgets belong to the widget tree, which deletes them at quit.
    KEOWidgetButton* button;
    DriverDemoPad* pad;
    DriverDemoTarget* target;
    int presses;
    std::string defaultLine;
    std::string gameLine;
};

#endif

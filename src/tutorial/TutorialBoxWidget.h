#ifndef TUTORIALBOXWIDGET_H
#define TUTORIALBOXWIDGET_H

#include <string>

#include "ui/KEOButtonListener.h"
#include "ui/KEOWidgetButton.h"

class KEOFont;
class KEOGraphics;
class KEOSurface;
class SceneHost;
class TutorialManager;

// The tutorial's dialog box on top of the board: a framed text with an optional Continue
// button. Its frame and text are rendered into its own surface by the widget pass, but the box
// is put on screen only by DrawManually, which the tutorial manager calls after everything else
// of the frame. The widget tree owns the box and its Continue button.
//
// The Continue button takes touches only while the box is on screen with it: a hidden box, or
// one waiting for its show time, cannot be pressed blind.
class TutorialBoxWidget : public KEOWidgetButton, public KEOButtonListener {
public:
    static const unsigned CONTINUE_ID = 64;
    static const int BOX_X = 100;
    static const int BOX_Y = 50;
    static const int SURFACE_X = 65;
    static const int SURFACE_Y = 50;
    static const int TEXT_MARGIN = 20;
    static const int CONTINUE_X = 60;
    static const int CONTINUE_Y = 160;
    // Where the caption starts when no font can measure it.
    static const int CAPTION_X = 185;
    static const int CAPTION_Y = 217;

    // The host gives the game clock, the font of the caption and the click of Continue.
    TutorialBoxWidget(SceneHost& host, const std::string& text);
    // Tells its manager it is gone.
    ~TutorialBoxWidget() override;

    // Shows the text, with or without Continue; a pending show time is dropped, and the picture
    // handed over with the last text too.
    using KEOWidgetButton::SetText;
    void SetText(const std::string& text, bool withContinue);
    void SetImage(KEOSurface* picture) { image = picture; }
    // Invisible now, visible again once game time passes `time`.
    void HideUntil(unsigned time);
    // Invisible, with no show time pending.
    void Hide();
    void SetVisible(bool value) override;

    void Update() override;
    void DrawSurface(KEOGraphics* g) override;
    // Nothing: the widget pass never puts the box on screen.
    void Draw(KEOGraphics* g) override;
    void DrawManually(KEOGraphics* g);
    bool ButtonPress(unsigned id) override;

    // The manager that hears the Continue presses; null once it is gone.
    void SetManager(TutorialManager* owner) { manager = owner; }

    const std::string& GetBoxText() const { return boxText; }
    KEOSurface* GetImage() const { return image; }
    KEOWidgetButton* GetContinueButton() const { return continueButton; }
    bool IsWaitingForShowTime() const { return hiddenUntil; }
    unsigned GetShowTime() const { return showTime; }
    // On screen: visible and not waiting for a show time.
    bool IsShown() const { return IsVisible() && !hiddenUntil; }

private:
    void UpdateContinueTouch();
    int CaptionX(KEOFont* font) const;

    SceneHost& host;
    KEOSurface* image;
    std::string boxText;
    KEOWidgetButton* continueButton;
    bool hiddenUntil;
    unsigned showTime;
    TutorialManager* manager;
};

#endif

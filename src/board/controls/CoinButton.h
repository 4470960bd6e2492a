#ifndef COINBUTTON_H
#define COINBUTTON_H

#include <string>

#include "ui/KEOWidgetButton.h"

class ControlsHost;
class SceneHost;

// The money-action button: a coin face in the big button's frame beside the draw pile, lit while
// it is held down. Pressed, it flies to the middle of the screen, growing and turning, and opens
// the menu "MoneyAction"; when the menu closes it flies back to its place. The face is drawn into
// the button's own surface, which is then painted turned and scaled as a whole.
class CoinButton : public KEOWidgetButton {
public:
    static constexpr unsigned SEQUENCE_MS = 300;
    static constexpr int HOME_X = 295;
    static constexpr int HOME_Y = 249;

    // The face's picture sits this far right of the frame's corner.
    static constexpr int FACE_X = 1;

    // The button takes the size of the big button's frame; image is its plain picture. The host's
    // controls follow the turn again once the coin is back home. The screen plays the coin's effects,
    // runs its clock and opens the menu; without one it is silent on the shared clock and opens none.
    CoinButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x, int y,
               ControlsHost* host = nullptr, SceneHost* screen = nullptr);
    ~CoinButton() override;

    void Update() override;
    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;

    // Both are ignored while a sequence runs.
    void StartOpenSequence();
    void StartCloseSequence();
    bool IsOpened() const { return opened; }
    bool IsIdle() const { return idle; }
    float GetScale() const { return scale; }

private:
    unsigned Now() const;
    void PlayEffect(const char* id) const;

    ControlsHost* host;
    SceneHost* screen;
    unsigned sequenceStartTime;
    unsigned angle;
    float scale;
    bool opened;
    bool opening;
    bool closing;
    bool idle;
};

#endif

#ifndef MENUGAMESETUP_H
#define MENUGAMESETUP_H

#include "ui/KEOMenuBase.h"

class SceneHost;
class DialogConfirm;
class KEOGraphics;
class KEOSurface;
class KEOWidgetButton;
class QGameSetup;

// The screen before a match, registered as "GameSetup": seat 1 is the owner, each of seats 2 to 5
// is off, a human or a computer player (seats 4 and 5 closed until bought), and play starts the
// match once at least three players take part, asking first whether the tutorial is wanted.
// Seat changes go straight into the game setup; the application saves it when the match starts.
class MenuGameSetup : public KEOMenuBase {
public:
    static constexpr unsigned BUTTON_BACK = 58;
    static constexpr unsigned BUTTON_PLAY = 78;
    // Seat n (1 to 5) has the button 120 + n; seats 2 to 5 have the computer marker 124 + n.
    static constexpr unsigned BUTTON_SEAT_1 = 121;
    static constexpr unsigned BUTTON_SEAT_5 = 125;
    static constexpr unsigned MARKER_SEAT_2 = 126;

    // The game setup is the host's.
    explicit MenuGameSetup(SceneHost& host);
    ~MenuGameSetup() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    void DrawAfter(KEOGraphics* g) override;
    bool ButtonPress(unsigned id) override;

    // At least three seats play: the owner and two others that are human or computer.
    bool StartConditionsFulfilled();

    KEOWidgetButton* playerButton1;
    KEOWidgetButton* playerButton2;
    KEOWidgetButton* cpuButton2;
    KEOWidgetButton* playerButton3;
    KEOWidgetButton* cpuButton3;
    KEOWidgetButton* playerButton4;
    KEOWidgetButton* cpuButton4;
    KEOWidgetButton* playerButton5;
    KEOWidgetButton* cpuButton5;
    bool backPressed;
    KEOSurface* background;
    QGameSetup* gameSetup;

private:
    KEOWidgetButton* MakeButton(unsigned id, KEOSurface* normal, KEOSurface* pressed, int x, int y, KEOSurface* sizeOf);
    KEOSurface* AvatarImage();
    void AddOwnerSeat();
    // seat is the profile index, 1 to 4.
    void AddSeat(unsigned short seat);
    void CloseUnboughtSeats();
    KEOWidgetButton*& SeatButton(unsigned short seat);
    KEOWidgetButton*& ComputerMarker(unsigned short seat);
    void ShowSeatState(unsigned short seat);
    void StepSeat(unsigned short seat);
    void PressPlay();
    // Shows the shared dialog with the text of textKey, when it is registered and not yet open.
    DialogConfirm* OpenDialog(const char* textKey, bool withCancel);
    SceneHost& host;
};

#endif

#ifndef SETUPTESTAPP_H
#define SETUPTESTAPP_H

#include <string>

#include "HeadlessApp.h"
#include "MatchSeats.h"

class KEOMenuBase;
class KEOWidgetButton;
class KEOWidgetContainer;
class MenuGameOver;
class QGameSetup;
class QuillabeeApplication;

// Runs the real application headless with a Documents folder of its own, so every test starts
// from the default profile and can read back the file the game wrote.
class SetupTestApp : public HeadlessApp {
protected:
    void SetUp() override;
    void TearDown() override;

    // Launches and steps frames until the main menu has slid in and rests; a failure names the
    // menus that are open instead.
    bool LaunchToMainMenu();
    // After a launch: steps frames, within a fixed budget, until the main menu is open, then lets
    // it slide in.
    bool WaitForMainMenu();
    bool MainMenuOpen() const;
    // The open menus among the top-level widgets, with their states, for failure messages.
    std::string OpenMenus() const;
    // The same, with the random numbers seeded before the main menu is built, so that its animal
    // and everything after it are the same on every run.
    bool LaunchToMainMenu(unsigned seed);
    // Presses the main menu's play button and waits until the setup screen rests.
    void OpenSetupScreen();
    // From the main menu, starts a match of those seats, dealt from their seed when they have one,
    // and waits until the board shows its zoo pages.
    void StartMatchFromMainMenu(const MatchSeats& seats);
    // After the start flag is raised: steps frames, within a fixed budget, until the board shows
    // its zoo pages; a board that never came, or came without them, fails the test.
    void WaitForBoard();
    // The owner (seat 0) is on turn with nothing left to show: the client idle with no message
    // pending, the board settled, no notice or turn switch to come.
    bool OwnersTurnSettled() const;

    QuillabeeApplication* App() const;
    QGameSetup* Setup() const;
    KEOMenuBase* Menu(const std::string& name) const;
    // The profile file as the game last wrote it; empty when there is none.
    std::string ProfileFile() const;

    // A direct or deeper child of c with that id, or null.
    static KEOWidgetContainer* FindChild(KEOWidgetContainer* c, unsigned id);
    static KEOWidgetButton* FindButton(KEOWidgetContainer* c, unsigned id);
    // Taps the middle of a widget's rectangle on screen.
    void TapWidget(KEOWidgetContainer* w);
    // Waits until the game-over screen shows its details at the bonus, lets them rest, and taps
    // their continue button.
    void ContinueFromGameOver(MenuGameOver* gameOver);

    std::string documents;

private:
    std::string previousDataHome;
    bool hadDataHome = false;
};

#endif

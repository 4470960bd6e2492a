#ifndef SAVEFAILURENOTICE_H
#define SAVEFAILURENOTICE_H

#include <optional>
#include <string>

#include "scene/GameState.h"
#include "scene/ScreenId.h"

class DialogConfirm;
class KEOFont;
class MenuGameOver;
class SceneHost;

// Tells the player, once in a run, that the profile cannot be written, so that what they change
// (an option, their name, a purchase) lasts only until the game ends, and names the folder the
// game writes into. A failed save is reported at once; the notice then waits for a moment the
// player can read and answer it: in the menus or a running match, with no other dialog up, no
// menu sliding and no loading screen, on the dialog "DialogConfirm" of the screen that is there.
// It opens by itself over whatever that screen shows, so the screen draws it over all of its own
// layers (GetStandingDialog). Of the modal screens, only the game-over screen lets it open over
// it, as it waits for the player's continue; the dialog takes the touches from it while it
// stands, and the game-over screen has them back once the notice has gone.
class SaveFailureNotice {
public:
    static const char* const TEXT_KEY;

    // The host's font measures the folder.
    explicit SaveFailureNotice(SceneHost& host) : host(host) {}

    // A save has failed; the notice is due unless it was shown already in this run.
    void Report();
    // Opens the notice when it is due and the screen allows it; true on the frame it opens. Once
    // the notice has gone, the modal screen it stood over takes the touches again.
    bool Update(GAME_STATE state);

    // The dialog while it stands as the notice (sliding in, open or sliding out), else null.
    DialogConfirm* GetStandingDialog() const;

    bool IsDue() const { return due; }
    bool WasShown() const { return shown; }

    // The localised words and, on a line of its own, the folder: whole when it fits width, else
    // its end after an ellipsis.
    static std::string Text(const std::string& folder, KEOFont* font, int width);
    // The folder the profile is written into, as the player looks for it.
    static std::string DataFolder();

private:
    bool ScreenAllowsNotice(GAME_STATE state) const;
    MenuGameOver* GameOverAwaitingContinue() const;
    void KeepTouchesWhileStanding();
    void HandBackTouchesOnceGone();
    DialogConfirm* Dialog() const;

    SceneHost& host;
    bool due = false;
    bool shown = false;
    // The modal screen that stands under the notice. Its modal role went to the dialog, whose close
    // leaves no modal widget; the screen is looked up by its id when the notice has gone, as it
    // may have been deleted meanwhile.
    std::optional<ScreenId> screenUnder;
};

#endif

#ifndef SAVEFAILURENOTICE_H
#define SAVEFAILURENOTICE_H

#include <string>

#include "scene/GameState.h"

class DialogConfirm;
class KEOFont;
class SceneHost;

// Tells the player, once in a run, that the profile cannot be written, so that what they change
// (an option, their name, a purchase) lasts only until the game ends, and names the folder the
// game writes into. A failed save is reported at once; the notice then waits for a moment the
// player can read and answer it: in the menus or a running match, with no other dialog up, no
// menu sliding and no loading screen, on the dialog "DialogConfirm" of the screen that is there.
// It opens by itself over whatever that screen shows, so the screen draws it over all of its own
// layers (GetStandingDialog).
class SaveFailureNotice {
public:
    static const char* const TEXT_KEY;

    // The host's font measures the folder.
    explicit SaveFailureNotice(SceneHost& host) : host(host) {}

    // A save has failed; the notice is due unless it was shown already in this run.
    void Report();
    // Opens the notice when it is due and the screen allows it; true on the frame it opens.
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
    DialogConfirm* Dialog() const;

    SceneHost& host;
    bool due = false;
    bool shown = false;
};

#endif

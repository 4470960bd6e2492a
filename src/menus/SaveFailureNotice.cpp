#include "menus/SaveFailureNotice.h"

#include "core/KEOLogger.h"
#include "gfx/KEOFont.h"
#include "menus/DialogConfirm.h"
#include "menus/MenuGameOver.h"
#include "menus/TextFit.h"
#include "resources/KEOFileManager.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/UIEventLoading.h"
#include "scene/UIEventManager.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetManager.h"

#include <cstdlib>
#include <vector>

const char* const SaveFailureNotice::TEXT_KEY = "InfoDialog.ProfileNotSaved";

namespace {

const char* const LOADING_EVENT = "Loading";
// The dialog's text runs from this far inside either edge.
const int TEXT_MARGIN = 20;

// The folder cut after each slash, the slash kept with the part before it.
std::vector<std::string> PathParts(const std::string& path) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start < path.size()) {
        std::string::size_type slash = path.find('/', start);
        std::string::size_type end = slash == std::string::npos ? path.size() : slash + 1;
        parts.push_back(path.substr(start, end - start));
        start = end;
    }
    return parts;
}

int WidthOf(KEOFont* font, const std::string& text) { return font ? font->GetStringWidth(text) : 0; }

}  // namespace

void SaveFailureNotice::Report() {
    if (shown || due) return;
    due = true;
    KEO_LOG_INFO("The player is told that the profile cannot be saved in '%s'.", DataFolder().c_str());
}

bool SaveFailureNotice::Update(GAME_STATE state) {
    KeepTouchesWhileStanding();
    HandBackTouchesOnceGone();
    if (!due || !ScreenAllowsNotice(state)) return false;
    DialogConfirm* dialog = Dialog();
    if (!dialog || dialog->GetMenuState() != KEO_MENU_CLOSED) return false;
    // The game-over screen is the only modal one that the notice opens over (ScreenAllowsNotice).
    KEOWidgetManager* widgets = host.GetWidgetManager();
    if (widgets && widgets->GetModalWidget()) screenUnder = ScreenId::GAME_OVER;
    dialog->OpenNotice(Text(DataFolder(), host.GetGameFont(), dialog->GetWidth() - 2 * TEXT_MARGIN));
    due = false;
    shown = true;
    return true;
}

// A match may end under the notice: the game-over screen then opens as the modal widget by
// itself, and the notice, still drawn over it, would no longer take the tap that answers it. It
// keeps the touches, and the game-over screen has them once the notice has gone.
void SaveFailureNotice::KeepTouchesWhileStanding() {
    DialogConfirm* notice = GetStandingDialog();
    KEOWidgetManager* widgets = host.GetWidgetManager();
    if (!notice || !widgets) return;
    const KEOWidgetContainer* modal = widgets->GetModalWidget();
    if (!modal || modal == notice || modal != host.GetMenu(ScreenId::GAME_OVER)) return;
    screenUnder = ScreenId::GAME_OVER;
    widgets->SetModalWidget(notice);
}

// Only a screen still open and at rest takes the touches back: one that closed or was deleted
// while the notice stood is not found, or not open, under its id.
void SaveFailureNotice::HandBackTouchesOnceGone() {
    if (!screenUnder || GetStandingDialog()) return;
    KEOMenuBase* screen = host.GetMenu(*screenUnder);
    screenUnder.reset();
    KEOWidgetManager* widgets = host.GetWidgetManager();
    if (!screen || !widgets || widgets->GetModalWidget()) return;
    if (screen->IsOpen() && screen->GetMenuState() == KEO_MENU_OPEN && screen->inTree && !screen->removeRequest)
        widgets->SetModalWidget(screen);
}

DialogConfirm* SaveFailureNotice::GetStandingDialog() const {
    if (!shown) return nullptr;
    DialogConfirm* dialog = Dialog();
    return dialog && dialog->IsNotice() && dialog->GetMenuState() != KEO_MENU_CLOSED ? dialog : nullptr;
}

DialogConfirm* SaveFailureNotice::Dialog() const {
    return dynamic_cast<DialogConfirm*>(host.GetMenu(ScreenId::CONFIRM_DIALOG));
}

// In the menus or a match, the player can read and answer the notice; behind the logo or the
// paused board they cannot, and a dialog or a menu in motion would be covered or drawn over. The
// loading screen covers a match as it begins, and the board takes no touch until it has gone. Of
// the modal screens, the game-over screen is the one a player may close the window on, its stars
// unsaved, so the notice opens over it as well once it waits for the player.
bool SaveFailureNotice::ScreenAllowsNotice(GAME_STATE state) const {
    if (state != GAME_STATE_MENU && state != GAME_STATE_GAME) return false;
    const KEOMenuManager* menus = host.GetMenuManager();
    if (!menus || !menus->AreAllMenusAtRest()) return false;
    UIEventManager* events = host.GetEventManager();
    if (events && dynamic_cast<UIEventLoading*>(events->GetEvent(std::string(LOADING_EVENT)))) return false;
    KEOWidgetManager* widgets = host.GetWidgetManager();
    const KEOWidgetContainer* modal = widgets ? widgets->GetModalWidget() : nullptr;
    return !modal || modal == GameOverAwaitingContinue();
}

// The game-over screen saves the stars as its bonus phase begins, and the continue button comes
// with the bonus panel in that same frame, so the notice opens before the player can leave. While
// the screen fades in, ranks the players or fades out, a notice due waits: for the bonus, or for
// the main menu that follows.
MenuGameOver* SaveFailureNotice::GameOverAwaitingContinue() const {
    auto* gameOver = dynamic_cast<MenuGameOver*>(host.GetMenu(ScreenId::GAME_OVER));
    return gameOver && gameOver->IsAwaitingContinue() ? gameOver : nullptr;
}

// The words take the dialog's lines down to the last one above the button; the folder has that
// line. A folder too long for it keeps its end, which names the game's own folder.
std::string SaveFailureNotice::Text(const std::string& folder, KEOFont* font, int width) {
    std::string line = folder;
    if (WidthOf(font, folder) > width) {
        const std::string lead = std::string(1, TextFit::ELLIPSIS) + "/";
        const std::vector<std::string> parts = PathParts(folder);
        std::string tail;
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            if (WidthOf(font, lead + *part + tail) > width) break;
            tail = *part + tail;
        }
        line = tail.empty() ? TextFit::CutToWidth(font, folder, width) : lead + tail;
    }
    return SceneAssets::Text(TEXT_KEY) + "\n" + line;
}

// The home folder is written as "~", as a player reads it in a file manager or a shell.
std::string SaveFailureNotice::DataFolder() {
    KEOFileManager* files = KEOFileManager::SharedFileManager();
    std::string folder = files ? files->FileRoot() : std::string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const char* home = std::getenv("HOME");
    std::string homeFolder = home ? home : "";
    while (homeFolder.size() > 1 && homeFolder.back() == '/') homeFolder.pop_back();
    if (homeFolder.size() > 1 && folder.compare(0, homeFolder.size() + 1, homeFolder + "/") == 0)
        folder = "~" + folder.substr(homeFolder.size());
    return folder;
}

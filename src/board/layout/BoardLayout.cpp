/*
 * Builds the widgets of the game board and moves them in and out of reach as the match goes on.
 * CreateGameUI has to run first: it makes the buttons, target fields, trucks and player strip and
 * adds them to the parent. From then on Decide turns a Situation into an Availability without
 * touching a widget, and ApplyAvailability slides and disables the widgets to match. Trucks are
 * handled apart, with RefreshTrucks updating their content and UpdateTruckButtonPositions their
 * place.
 */
#include "board/layout/BoardLayout.h"

#include "board/controls/BigButton.h"
#include "board/controls/CoinButton.h"
#include "board/trucks/FieldSelectionButton.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "board/trucks/MarketSelectionButton.h"
#include "scene/SceneAssets.h"
#include "board/controls/PlayerDisplay.h"
#include "board/trucks/TruckButton.h"

namespace {

TKEOPoint<float> At(float x, float y) { return TKEOPoint<float>(x, y); }

TKEOPoint<float> Where(const KEOWidget* w) {
    return TKEOPoint<float>(static_cast<float>(w->x), static_cast<float>(w->y));
}

// Starts from where the widget is now, so a new target given in the middle of a slide does not
// make it jump back.
void Slide(KEOWidget* w, float x, float y, unsigned ms) { w->DoMove(Where(w), At(x, y), ms, 0, 0, 0); }

KEOWidgetButton* ImageButton(unsigned id, KEOButtonListener* listener, const char* normal, const char* pressed,
                             const char* disabled, int x, int y) {
    KEOWidgetButton* button = KEONEW KEOWidgetButton(id, listener);
    button->imageNormal = SceneAssets::Image(normal);
    button->imagePressed = SceneAssets::Image(pressed);
    button->imageDisabled = disabled ? SceneAssets::Image(disabled) : nullptr;
    button->Resize(x, y, SceneAssets::ImageWidth(button->imageNormal, 48),
                   SceneAssets::ImageHeight(button->imageNormal, 48));
    return button;
}

// Enclosure fields in creation order, each followed by the stall field it goes with.
struct FieldPlace {
    const char* enclosureImage;
    int enclosureX, enclosureY;
    int stallX, stallY;
};
// Row e gets the ids ID_ENCLOSURE_FIELD_FIRST + e and ID_STALL_FIELD_FIRST + e, so reordering the
// rows would put fields under other ids.
const FieldPlace FIELD_PLACES[] = {
    {"SelectField_4Slots", 235, 33, 239, 43},
    {"SelectField_5Slots", 108, 49, 130, 50},
    {"SelectField_6Slots", 235, 109, 347, 235},
    {"SelectField_Extra", 19, 42, 30, 250},
};

// Fields start hidden and disabled, so they neither show nor take a press until they are offered
// as targets.
void HideAsTarget(KEOWidgetButton* field) {
    field->SetVisible(false);
    field->SetDisabled(true);
}

}  // namespace

// Keeps references to all five arguments, so they must outlive the layout. The widget pointers
// stay null until CreateGameUI, which is why ApplyAvailability tests them.
BoardLayout::BoardLayout(KEOWidget& parentWidget, KEOButtonListener& pressListener, ControlsHost& controlsHost,
                         PageTurner& zooPages, SceneHost& sceneHost)
    : bigButton(nullptr),
      coinButton(nullptr),
      playerDisplay(nullptr),
      pauseButton(nullptr),
      visitorButton(nullptr),
      barnField(nullptr),
      parent(parentWidget),
      listener(pressListener),
      controls(controlsHost),
      pages(zooPages),
      screenHost(sceneHost) {}

// Big and coin are set from the client state first; each later rule can just switch things off, so
// those two assignments must stay ahead of them. For example, an idle state with an unaffordable
// money action keeps the big button but loses the coin button. A pause takes away all six.
BoardLayout::Availability BoardLayout::Decide(const Situation& s) {
    Availability a;
    if (s.paused || s.instructionsOpen) a.pause = false;
    a.big = (s.state == CLIENT_STATE_IDLE || s.state == CLIENT_STATE_DRAW_REQUESTED ||
             s.state == CLIENT_STATE_PAD_UNCOVERED) &&
            !s.paused;
    a.coin = s.state == CLIENT_STATE_IDLE && !s.paused;
    if (s.computerTurn) a.coin = a.visitor = false;
    if (s.tutorialRunning) a.visitor = a.paging = false;
    if (s.state == CLIENT_STATE_SWAP_CHOSEN || s.state == CLIENT_STATE_BUY_CHOSEN ||
        s.state == CLIENT_STATE_MOVE_CHOSEN || s.paused) {
        a.strip = a.paging = a.visitor = false;
    }
    if (s.state == CLIENT_STATE_SWAP_APPLIED) a.paging = false;
    // An open menu or panel leaves paging alone, so the zoo pages can still be turned behind it.
    if (s.moneyActionMenuOpen || s.panelOpen || s.instructionsOpen || s.paused) {
        a.big = a.coin = a.strip = a.visitor = false;
    }
    if (!s.moneyActionAffordable) a.coin = false;
    return a;
}

// The more pads a truck carries, the further left it stops: 445 when empty, 409 with slot 0 filled
// last, then 29 less per slot, 380 and 351. A truck that is not shown goes to 480.
int BoardLayout::TruckTargetX(bool shown, short lastFilledSlot) {
    if (!shown) return 480;
    switch (lastFilledSlot) {
        case 0: return 409;
        case 1: return 380;
        case 2: return 351;
        default: return 445;
    }
}

// Meant to run once, since the field and truck lists are appended to and a second call would add
// another set. The big button, coin button and strip are placed away from their playing positions,
// to be slid in later.
void BoardLayout::CreateGameUI(GameData& data, DropTargets& targets, UnloadHost& moves) {
    pauseButton = ImageButton(ID_PAUSE_BUTTON, &listener, "ingame_pause", "ingame_pause", nullptr, 170, 266);
    parent.AddWidget(pauseButton);
    visitorButton = ImageButton(ID_VISITOR_BUTTON, &listener, "visitor_button_norm", "visitor_button_hi",
                                "visitor_button_norm", 225, 265);
    parent.AddWidget(visitorButton);
    KEOSurface* back = SceneAssets::Image("big_button_back");
    const int bigW = SceneAssets::ImageWidth(back, 70);
    const int bigH = SceneAssets::ImageHeight(back, 71);
    bigButton = KEONEW BigButton(ID_BIG_BUTTON, &listener, &controls, &screenHost);
    bigButton->Resize(510, 249, bigW, bigH);
    bigButton->SetPadsLeft(data.padsLeft);
    parent.AddWidget(bigButton);
    coinButton = KEONEW CoinButton(ID_COIN_BUTTON, &listener, "bb_card_coin", 295, 349, &controls, &screenHost);
    parent.AddWidget(coinButton);
    CreateFieldSelectionButtons(data, targets);
    CreateTruckButtons(data, moves);
    playerDisplay = KEONEW PlayerDisplay(data, controls, pages, screenHost);
    playerDisplay->Resize(-80, 0, 100, 280);
    parent.AddWidget(playerDisplay);
    // The strip is created at x -80 and slides in from there to 0.
    playerDisplay->DoMove(At(-80, 0), At(0, 0), SLIDE_MS, 0, 0, 0);
    playerDisplay->Init();
}

void BoardLayout::CreateFieldSelectionButtons(GameData& data, DropTargets& targets) {
    barnField = ImageButton(ID_BARN_FIELD, &listener, "SelectField_Barn", "SelectField_Barn_hi", nullptr, -16, 214);
    HideAsTarget(barnField);
    parent.AddWidget(barnField);
    // Both lists grow together, so index e in either one belongs to the same enclosure.
    for (unsigned e = 0; e < 4; ++e) {
        const FieldPlace& place = FIELD_PLACES[e];
        auto* field = KEONEW FieldSelectionButton(ID_ENCLOSURE_FIELD_FIRST + e, &listener, place.enclosureImage,
                                                  place.enclosureX, place.enclosureY, &data, &targets);
        HideAsTarget(field);
        parent.AddWidget(field);
        enclosureFields.push_back(field);
        auto* stall = KEONEW MarketSelectionButton(ID_STALL_FIELD_FIRST + e, &listener, "SelectField_Marketplace",
                                                   place.stallX, place.stallY, &data);
        HideAsTarget(stall);
        parent.AddWidget(stall);
        stallFields.push_back(stall);
    }
}

void BoardLayout::CreateTruckButtons(GameData& data, UnloadHost& moves) {
    const int wagonWidth = SceneAssets::ImageWidth(SceneAssets::Image("wagon_norm"), 130);
    // There is one truck button per player, 42 apart: truck 2 sits at y 10 + 84 = 94.
    for (unsigned t = 0; t < data.GetPlayerCount(); ++t) {
        TruckButton* truck = KEONEW TruckButton(ID_TRUCK_FIRST + t, nullptr, static_cast<unsigned short>(t), moves);
        truck->listener = &listener;
        truck->Resize(478 - wagonWidth, 10 + 42 * static_cast<int>(t), 130, 50);
        truck->CreateSlots();
        parent.AddWidget(truck);
        truckButtons.push_back(truck);
    }
    // Sends the new buttons from their creation place to the stops that fit their load.
    UpdateTruckButtonPositions(data, true);
}

// A missing or unavailable truck counts as not shown and goes to 480 whatever its load. Each
// button keeps its y, so the slide is purely sideways.
void BoardLayout::UpdateTruckButtonPositions(GameData& data, bool trucksShown) {
    for (unsigned t = 0; t < truckButtons.size(); ++t) {
        Truck* truck = data.GetTruck(static_cast<int>(t));
        const bool shown = trucksShown && truck && truck->available;
        const short last = truck ? truck->GetLastVisiblePad() : -1;
        Slide(truckButtons[t], static_cast<float>(TruckTargetX(shown, last)), static_cast<float>(truckButtons[t]->y),
              TRUCK_SLIDE_MS);
    }
}

// Does not move the buttons; after a change of load UpdateTruckButtonPositions has to run too. A
// button without a truck keeps its last look.
void BoardLayout::RefreshTrucks(GameData& data) {
    for (unsigned t = 0; t < truckButtons.size(); ++t) {
        Truck* truck = data.GetTruck(static_cast<int>(t));
        if (!truck) continue;
        truckButtons[t]->Refresh(*truck);
        // A truck out of this round is neither shown nor pressed.
        truckButtons[t]->SetVisible(truck->available);
        truckButtons[t]->SetDisabled(!truck->available);
    }
}

// Every call starts new slides, even for widgets already in place. The return value tells whether
// zoo pages may be turned; nothing here applies it, so the caller has to.
bool BoardLayout::ApplyAvailability(const Availability& a, bool allTrucksFull) {
    if (playerDisplay) {
        playerDisplay->SetDisabled(!a.strip);
        Slide(playerDisplay, a.strip ? 0.0f : -80.0f, 0.0f, SLIDE_MS);
    }
    if (bigButton) {
        // Availability decides the place alone, while being disabled depends on full trucks. Out
        // of reach the button moves to x 490 and keeps its y.
        Slide(bigButton, a.big ? BIG_BUTTON_X : 490.0f, a.big ? BIG_BUTTON_Y : static_cast<float>(bigButton->y),
              SLIDE_MS);
        bigButton->SetDisabled(allTrucksFull);
    }
    if (coinButton) {
        // The coin button leaves downwards, from y 249 to 330, and keeps its x on the way out.
        Slide(coinButton, a.coin ? 295.0f : static_cast<float>(coinButton->x), a.coin ? 249.0f : 330.0f, SLIDE_MS);
        coinButton->SetDisabled(!a.coin);
        coinButton->MarkDirty();
    }
    if (visitorButton) {
        Slide(visitorButton, static_cast<float>(visitorButton->x), a.visitor ? 265.0f : 330.0f, SLIDE_MS);
        visitorButton->SetDisabled(!a.visitor);
    }
    if (pauseButton) {
        // The pause button is just moved out of reach, not disabled.
        Slide(pauseButton, a.pause ? 170.0f : static_cast<float>(pauseButton->x), a.pause ? 266.0f : 330.0f, SLIDE_MS);
    }
    return a.paging;
}

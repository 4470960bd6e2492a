/*
 * Plays one gesture at a time for the seat whose turn it is, picking it from the client state, the
 * game data and where the widgets stand on screen. Act first checks that the turn has settled and
 * the controls stand still, then either draws or takes a truck, places an uncovered card, or
 * unloads one pad. Gestures go only through the harness, and a drag steps frames between its
 * moves. Unloading reads which fields are lit after the press, so press, field search, moves and
 * release must stay in that order.
 */
#include "MouseOwner.h"

#include <vector>

#include "board/controls/BigButton.h"
#include "board/Board.h"
#include "board/layout/BoardLayout.h"
#include "rules/Enclosure.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "ui/KEOMenuManager.h"
#include "harness/KEOSDLHarness.h"
#include "ui/KEOWidget.h"
#include "board/trucks/MarketSelectionButton.h"
#include "board/trucks/SelectedTruck.h"
#include "board/trucks/TruckButton.h"
#include "board/zoo/WidgetZoo.h"

namespace {

// A drag makes this many moves with one frame after each, so the widgets see the pointer travel
// rather than jump.
const int DRAG_STEPS = 12;

// A null field counts as unlit, so callers need no check of their own.
bool Lit(const KEOWidgetButton* field) { return field && field->IsVisible() && !field->GetDisabled(); }

// The fields in the order a drop is offered to them, each with the enclosure it stands for
// (-1 the barn).
struct Field {
    KEOWidgetButton* button;
    short enclosure;
};
// The order matters where fields overlap: the barn comes first, then each enclosure's field
// directly before its stall field. An enclosure without a stall field adds just one entry.
std::vector<Field> DropOrder(BoardLayout& layout) {
    std::vector<Field> fields{{layout.barnField, -1}};
    for (unsigned e = 0; e < layout.enclosureFields.size(); ++e) {
        fields.push_back({layout.enclosureFields[e], static_cast<short>(e)});
        if (e < layout.stallFields.size()) fields.push_back({layout.stallFields[e], static_cast<short>(e)});
    }
    return fields;
}

// The lit field that a release at p reaches first.
const Field* FirstLitAt(const std::vector<Field>& fields, TKEOPoint<int> p) {
    for (const Field& field : fields) {
        if (Lit(field.button) && field.button->GetRectAbs().Contains(p.x, p.y)) return &field;
    }
    return nullptr;
}

}  // namespace

TKEOPoint<int> MouseOwner::Centre(const KEOWidgetContainer* widget) {
    const TKEORect<int> r = widget->GetRectAbs();
    return TKEOPoint<int>(r.x + r.width / 2, r.y + r.height / 2);
}

bool MouseOwner::ControlsAtRest(Board& board) {
    BoardLayout* layout = board.GetLayout();
    // A missing layout or big button counts as not at rest, while a missing selected truck further
    // down is no obstacle.
    if (!layout || !layout->bigButton || layout->bigButton->IsMoving()) return false;
    for (TruckButton* truck : layout->truckButtons) {
        if (truck->IsMoving()) return false;
    }
    if (board.GetPageContainer()->IsMoving()) return false;
    return !(board.GetSelectedTruck() && board.GetSelectedTruck()->IsMoving());
}

bool MouseOwner::Act(Board& board) {
    GameClient* client = board.GetGameClient();
    GameData* data = board.GetGameData();
    // While a message is pending the client state may still change, so nothing is chosen from it
    // yet.
    if (!client || !data || !board.IsOwnerTurn() || client->HasPendingMessage()) return false;
    if (keoMenuManager && keoMenuManager->IsOpen("GameOver")) return false;
    // A player waits until the turn has come to the own zoo and everything has been shown.
    if (board.GetTurnPacing().IsSwitchPending() || !board.GetTurnPacing().IsSettled() ||
        board.GetViewedZoo() != data->currentPlayer)
        return false;
    if (!ControlsAtRest(board)) return false;
    bool moved = false;
    switch (client->GetState()) {
        // Draw returns false before it taps, so a truck is taken only when no draw was made and
        // one call never makes both gestures.
        case CLIENT_STATE_IDLE: moved = Draw(board) || TakeTruck(board); break;
        case CLIENT_STATE_PAD_UNCOVERED: moved = PutCardOnTruck(board); break;
        case CLIENT_STATE_TRUCK_TAKEN: moved = Unload(board); break;
        default: break;
    }
    // Only gestures made through Act count here; a direct call of UnloadSlot raises padsDragged
    // alone.
    if (moved) ++moves;
    return moved;
}

bool MouseOwner::Draw(Board& board) {
    GameData* data = board.GetGameData();
    BigButton* big = board.GetLayout()->bigButton;
    if (data->AllTrucksFull() || data->padsLeft <= 0 || big->GetDisabled()) return false;
    const TKEOPoint<int> p = Centre(big);
    harness.Tap(p.x, p.y);
    return true;
}

bool MouseOwner::PutCardOnTruck(Board& board) {
    GameData* data = board.GetGameData();
    BoardLayout* layout = board.GetLayout();
    for (unsigned t = 0; t < layout->truckButtons.size(); ++t) {
        Truck* truck = data->GetTruck(static_cast<int>(t));
        if (!truck || !truck->available || truck->IsFull()) continue;
        const TruckButton* button = layout->truckButtons[t];
        // Aims halfway between the button's left edge and x 480: a button at x 400 is hit at 440.
        const TKEOPoint<int> target((button->x + 480) / 2, button->y + button->GetHeight() / 2);
        // With a drag object on the big button the card is dragged from there; without one a tap
        // on the truck places it.
        if (layout->bigButton->dragObject)
            DragAlong(Centre(layout->bigButton), target, DRAG_STEPS);
        else
            harness.Tap(target.x, target.y);
        return true;
    }
    return false;
}

bool MouseOwner::TakeTruck(Board& board) {
    GameData* data = board.GetGameData();
    BoardLayout* layout = board.GetLayout();
    for (unsigned t = 0; t < layout->truckButtons.size(); ++t) {
        Truck* truck = data->GetTruck(static_cast<int>(t));
        if (!truck || !truck->available || truck->IsEmpty()) continue;
        const TruckButton* button = layout->truckButtons[t];
        // From x 480 on, the halfway point would no longer lie right of the button's left edge, so
        // such a truck is passed over.
        if (button->x >= 480) continue;
        harness.Tap((button->x + 480) / 2, button->y + button->GetHeight() / 2);
        return true;
    }
    return false;
}

bool MouseOwner::Unload(Board& board) {
    SelectedTruck* bar = board.GetSelectedTruck();
    if (!bar || !bar->IsOpen()) return false;
    for (unsigned s = 0; s < SelectedTruck::SLOT_COUNT; ++s) {
        // One pad per call: the lowest slot that can be dragged goes now, and later calls take the
        // rest.
        if (bar->IsSlotDragSource(s)) return UnloadSlot(board, s);
    }
    return false;
}

bool MouseOwner::UnloadSlot(Board& board, unsigned truckSlot) {
    SelectedTruck* bar = board.GetSelectedTruck();
    // Checked here too because this method is public and can be called without Unload.
    if (!bar || !bar->IsSlotDragSource(truckSlot)) return false;
    const TKEOPoint<int> from = Centre(bar->GetSlotWidget(truckSlot));
    harness.Press(from.x, from.y);
    harness.StepFrames(1);
    // The page turns to the player's zoo first when another one was viewed.
    for (int i = 0; i < 60 && board.GetPageContainer()->IsMoving(); ++i) harness.StepFrames(1);
    // Built after the press and the page turn, since the lit fields and their rectangles are read
    // from the widgets as they stand now.
    const std::vector<Field> fields = DropOrder(*board.GetLayout());
    GameData* data = board.GetGameData();
    Player* current = data->GetCurrentPlayer();
    const WidgetZoo* page = board.GetZooPages()[data->currentPlayer];
    // Slot positions are relative to the zoo page, so the page's place on screen is added: with
    // the page at x 20, a slot at 100 is aimed at as 124, four pixels inside its corner.
    const TKEOPoint<int> pageAt(board.GetPageContainer()->x + page->x, page->y);
    // The barn is the fallback: the loop skips its entry, and this target stays if no other lit
    // field can be reached.
    TKEOPoint<int> target = Centre(board.GetLayout()->barnField);
    bool found = false;
    for (const Field& field : fields) {
        if (found || field.enclosure < 0 || !Lit(field.button)) continue;
        const Enclosure* enclosure = current->zooData.GetEnclosure(field.enclosure);
        // Over a free slot of an enclosure, else the middle of the field; the release must reach
        // this field before any other lit one.
        std::vector<TKEOPoint<int>> candidates;
        for (short a = 0; enclosure && a < enclosure->GetAnimalSlotsCount(); ++a) {
            const EnclosureSlot* slot = enclosure->GetAnimalSlot(a);
            if (slot && !slot->IsUsed())
                candidates.push_back(TKEOPoint<int>(pageAt.x + slot->GetPosX() + 4, pageAt.y + slot->GetPosY() + 4));
        }
        candidates.push_back(Centre(field.button));
        for (const TKEOPoint<int>& p : candidates) {
            // An enclosure's free slot may lie under another lit field that comes earlier in the
            // drop order; such a point is dropped and the next one tried, the field's centre last.
            const Field* first = FirstLitAt(fields, p);
            if (first && first->button == field.button) {
                target = p;
                found = true;
                break;
            }
        }
    }
    const int steps = DRAG_STEPS;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last move land exactly on the target: from 100 to
        // 205 the first move reaches 108 and the twelfth 205, whereas adding a rounded step of 8
        // would stop at 196.
        harness.Move(from.x + (target.x - from.x) * i / steps, from.y + (target.y - from.y) * i / steps);
        harness.StepFrames(1);
    }
    harness.Release(target.x, target.y);
    harness.StepFrames(1);
    ++padsDragged;
    // True says that the drag was made, not that the field accepted the pad.
    return true;
}

void MouseOwner::DragAlong(TKEOPoint<int> from, TKEOPoint<int> to, int steps) {
    harness.Press(from.x, from.y);
    harness.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        harness.Move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        harness.StepFrames(1);
    }
    harness.Release(to.x, to.y);
    harness.StepFrames(1);
}

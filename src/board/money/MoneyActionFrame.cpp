/*
 * Gives the single money actions one common access to the player on turn, the client, the menus
 * and the board's selection fields. Lookups go through the game data at each call, so they follow
 * a change of turn without being told. The frame keeps two pieces of state of its own beside the
 * barn pick: the type of the running action and the id of the one hint on display. Fields are set
 * as a whole from a FieldOffers, so an action describes what it wants shown and need not undo what
 * was shown before.
 */
#include "board/money/MoneyActionFrame.h"

#include "board/layout/BoardLayout.h"
#include "board/seat/ClientLink.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/trucks/MarketSelectionButton.h"
#include "board/zoo/WidgetZoo.h"
#include "core/KEOMemory.h"
#include "menus/DialogConfirm.h"
#include "rules/GameData.h"
#include "rules/ZooLegality.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/UIEventDisplayText.h"
#include "scene/UIEventManager.h"

#include <utility>

namespace {

const TKEOPoint<int> HINT_POSITION(70, 5);

// The pictures of the enclosure fields and of the stall fields: as offered, and once chosen.
struct FieldLook {
    const char* offered;
    const char* chosen;
};
// Indexed by enclosure number, with the extra enclosure last. Every index that Within accepts
// needs an entry here.
const FieldLook ENCLOSURE_LOOKS[] = {{"SelectField_4Slots", "select_field_4_hi"},
                                     {"SelectField_5Slots", "select_field_5_hi"},
                                     {"SelectField_6Slots", "select_field_6_hi"},
                                     {"SelectField_Extra", "select_field_extra_hi"}};
const FieldLook STALL_LOOK = {"SelectField_Marketplace", "select_stand_hi"};

// A chosen field stays lit, so the player sees what the action will work on; also while it still
// counts as pressed, which it does when the confirmation took the lifting finger.
void ShowChosen(KEOWidgetButton* field, const FieldLook& look, bool chosen) {
    if (!field) return;
    field->imageNormal = SceneAssets::Image(chosen ? look.chosen : look.offered);
    field->imagePressed = field->imageNormal;
    field->MarkDirty();
}

// Visibility and the disabled flag always change together, so a hidden field is also a disabled
// one. A missing field is passed over.
void Offer(KEOWidgetButton* field, bool offered) {
    if (!field) return;
    field->SetVisible(offered);
    field->SetDisabled(!offered);
    field->MarkDirty();
}

// The layout's field lists have their own length, while the arrays of FieldOffers hold FIELD_COUNT
// entries. Each index from the layout is checked here before it is used on them.
bool Within(size_t e) { return e < MoneyActionFrame::FIELD_COUNT; }

}  // namespace

// A hintEventID of -1 means that no hint is on display; KillHint and BarnPanelClosed test for
// exactly this value.
MoneyActionFrame::MoneyActionFrame(const Wiring& wiring, std::function<void()> pickDragStarted,
                                   std::function<void()> onFieldsChanged)
    : data(wiring.data),
      client(wiring.client),
      layout(wiring.layout),
      events(wiring.events),
      board(wiring.board),
      pages(wiring.pages),
      host(wiring.screen),
      pick(wiring.widget, wiring.buttons, wiring.layout, std::move(pickDragStarted)),
      refreshFields(std::move(onFieldsChanged)),
      actionType(MONEY_ACTION_NONE),
      hintEventID(-1) {}

Player* MoneyActionFrame::Current() const { return data.GetCurrentPlayer(); }

ZooData* MoneyActionFrame::CurrentZoo() const {
    Player* player = Current();
    return player ? &player->zooData : nullptr;
}

// Gives null while the pages are not yet filled. A negative player index turns into a huge size_t
// and fails the same bounds test.
WidgetZoo* MoneyActionFrame::CurrentPage() const {
    const size_t index = static_cast<size_t>(data.currentPlayer);
    return index < pages.size() ? pages[index] : nullptr;
}

CLIENT_STATE MoneyActionFrame::GetState() const { return client.GetState(); }

void MoneyActionFrame::SetState(CLIENT_STATE state) { client.SetState(state); }

void MoneyActionFrame::Send(unsigned notice) { client.SendMsg(notice); }

void MoneyActionFrame::Send(GameMessage* message) { client.SendMsg(message); }

// May be called at any time: without a hint it does nothing, and the id is reset so that the same
// event is not killed twice.
void MoneyActionFrame::KillHint() {
    if (hintEventID == -1) return;
    events.KillEvent(hintEventID);
    hintEventID = -1;
}

// The old hint goes first, because its id is about to be overwritten and it could no longer be
// removed afterwards.
void MoneyActionFrame::ShowHint(const char* key) {
    KillHint();
    hintEventID = events.AddEvent(KEONEW UIEventDisplayText(SceneAssets::Text(key), HINT_POSITION, -1));
}

// An open dialog keeps its question, so a repeated request cannot swap the text under the player's
// finger. Otherwise the headline is set before the dialog opens.
void MoneyActionFrame::AskConfirmation(const char* key) {
    if (host.IsMenuOpen(ScreenId::CONFIRM_DIALOG)) return;
    if (auto* dialog = dynamic_cast<DialogConfirm*>(host.GetMenu(ScreenId::CONFIRM_DIALOG))) {
        dialog->SetTextHeadline(SceneAssets::Text(key));
    }
    OpenMenu(ScreenId::CONFIRM_DIALOG, 0);
}

void MoneyActionFrame::OpenMenu(ScreenId id, unsigned mode) const { host.OpenMenu(id, true, mode); }

void MoneyActionFrame::CloseMenu(ScreenId id) const {
    if (host.IsMenuOpen(id)) host.CloseMenu(id);
}

// Asks the rules first and looks for a slot second. Without a current player, with a pad the rules
// refuse or with no such enclosure the result is -1, so callers need only test for a negative
// value.
short MoneyActionFrame::DropSlot(unsigned short enclosure, const Pad& pad) const {
    ZooData* zoo = CurrentZoo();
    if (!zoo || !ZooLegality::TakesPad(*zoo, pad, static_cast<short>(enclosure))) return -1;
    const Enclosure* target = zoo->GetEnclosure(enclosure);
    return target ? target->GetNextFreeAnimalSlotID() : -1;
}

short MoneyActionFrame::PickDropSlot(unsigned short enclosure, const Pad& pad, bool waiting,
                                     short chosenDestination) const {
    // Enclosure 0 is a valid destination, hence the test for >= 0: any number from 0 up means that
    // the choice has already been made.
    if (!pick.Ready() || !waiting || chosenDestination >= 0) return -1;
    return DropSlot(enclosure, pad);
}

// Covers every field, offered or not, so whatever an earlier call lit or showed is replaced. A
// default FieldOffers therefore hides them all.
void MoneyActionFrame::ShowFields(const FieldOffers& offers) {
    for (size_t e = 0; e < layout.enclosureFields.size(); ++e) {
        Offer(layout.enclosureFields[e], Within(e) && offers.enclosure[e]);
        // Enclosure pictures differ by index, so an index without an entry must be skipped; the
        // stalls share one look and need no such guard.
        if (Within(e)) ShowChosen(layout.enclosureFields[e], ENCLOSURE_LOOKS[e], offers.enclosureChosen[e]);
    }
    for (size_t e = 0; e < layout.stallFields.size(); ++e) {
        Offer(layout.stallFields[e], Within(e) && offers.stall[e]);
        ShowChosen(layout.stallFields[e], STALL_LOOK, Within(e) && offers.stallChosen[e]);
    }
    Offer(layout.barnField, offers.barn);
}

// Goes further than ShowFields with empty offers: it also turns the drawing of the slots back on
// for the enclosure fields, which ShowFields leaves as it is.
void MoneyActionFrame::HideFields() {
    for (size_t e = 0; e < layout.enclosureFields.size(); ++e) {
        Offer(layout.enclosureFields[e], false);
        if (Within(e)) ShowChosen(layout.enclosureFields[e], ENCLOSURE_LOOKS[e], false);
        layout.enclosureFields[e]->SetSlotsDrawEnabled(true);
    }
    for (auto* field : layout.stallFields) {
        Offer(field, false);
        ShowChosen(field, STALL_LOOK, false);
    }
    Offer(layout.barnField, false);
}

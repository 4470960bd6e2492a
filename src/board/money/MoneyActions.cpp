#include "board/money/MoneyActions.h"

#include "board/money/BarnPickButton.h"
#include "board/Board.h"
#include "board/BoardLayout.h"
#include "menus/DialogConfirm.h"
#include "board/trucks/FieldSelectionButton.h"
#include "rules/GMMABuy.h"
#include "rules/GMMAMove.h"
#include "rules/GMMARelease.h"
#include "rules/GMMASwap.h"
#include "board/GameClient.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "ui/KEOMenuManager.h"
#include "board/trucks/MarketSelectionButton.h"
#include "scene/MenuServices.h"
#include "scene/SceneHost.h"
#include "scene/UIEventDisplayText.h"
#include "scene/UIEventManager.h"
#include "board/zoo/WidgetZoo.h"
#include "rules/ZooData.h"
#include "board/zoo/ZooFlights.h"
#include "rules/ZooLegality.h"

namespace {

const TKEOPoint<int> HINT_POSITION(70, 5);
const unsigned PANEL_MODE = 1000;

UIEventManager* Events() {
    SceneHost* host = SceneHost::Shared();
    return host ? host->GetEventManager() : nullptr;
}

bool MenuOpen(const char* name) { return keoMenuManager && keoMenuManager->IsOpen(name); }

void CloseMenu(const char* name) {
    if (MenuOpen(name)) keoMenuManager->Close(name);
}

void OpenMenu(const char* name, unsigned mode) {
    if (keoMenuManager) keoMenuManager->Open(name, true, mode);
}

// The pictures of the enclosure fields and of the stall fields: as offered, and once chosen.
struct FieldLook {
    const char* offered;
    const char* chosen;
};
const FieldLook ENCLOSURE_LOOKS[] = {{"SelectField_4Slots", "select_field_4_hi"},
                                     {"SelectField_5Slots", "select_field_5_hi"},
                                     {"SelectField_6Slots", "select_field_6_hi"},
                                     {"SelectField_Extra", "select_field_extra_hi"}};
const FieldLook STALL_LOOK = {"SelectField_Marketplace", "select_stand_hi"};

// A chosen field stays lit, so the player sees what the action will work on; also while it still
// counts as pressed, which it does when the confirmation took the lifting finger.
void ShowChosen(KEOWidgetButton* field, const FieldLook& look, bool chosen) {
    if (!field) return;
    field->imageNormal = MenuServices::Image(chosen ? look.chosen : look.offered);
    field->imagePressed = field->imageNormal;
    field->MarkDirty();
}

void Offer(KEOWidgetButton* field, bool offered) {
    if (!field) return;
    field->SetVisible(offered);
    field->SetDisabled(!offered);
    field->MarkDirty();
}

}  // namespace

MoneyActions::MoneyActions()
    : currentActionType(MONEY_ACTION_NONE),
      swapSelectedEnc1(-1),
      swapSelectedEnc2(-1),
      swapWithBarn(false),
      swapBarnAnimalType(static_cast<ANIMAL_TYPE>(0)),
      releaseBarnItemID(-1),
      board(nullptr),
      barnPick(nullptr),
      hintEventID(-1) {}

MoneyActions::~MoneyActions() {}

Player* MoneyActions::Current() const {
    GameData* data = board ? board->GetGameData() : nullptr;
    return data ? data->GetCurrentPlayer() : nullptr;
}

ZooData* MoneyActions::CurrentZoo() const {
    Player* player = Current();
    return player ? &player->zooData : nullptr;
}

bool MoneyActions::ActionAvailable(Player* player, MONEY_ACTION_TYPE action) const {
    GameData* data = board ? board->GetGameData() : nullptr;
    return player && data && ZooLegality::IsAvailable(*data, *player, action);
}

bool MoneyActions::ActionExpandAvailable(Player* player) const { return ActionAvailable(player, MONEY_ACTION_EXPAND); }
bool MoneyActions::ActionMoveAvailable(Player* player) const { return ActionAvailable(player, MONEY_ACTION_MOVE); }
bool MoneyActions::ActionSwapAvailable(Player* player) const { return ActionAvailable(player, MONEY_ACTION_SWAP); }
bool MoneyActions::ActionBuyAvailable(Player* player) const { return ActionAvailable(player, MONEY_ACTION_BUY); }
bool MoneyActions::ActionReleaseAvailable(Player* player) const {
    return ActionAvailable(player, MONEY_ACTION_RELEASE);
}

bool MoneyActions::AnyMoneyActionAvailable(Player* player) const {
    return ActionExpandAvailable(player) || ActionBuyAvailable(player) || ActionReleaseAvailable(player) ||
           ActionSwapAvailable(player) || ActionMoveAvailable(player);
}

bool MoneyActions::SwapHelper_SwapPossible(unsigned enclosure) const {
    ZooData* zoo = CurrentZoo();
    return zoo && ZooLegality::SwapPossible(*zoo, static_cast<short>(enclosure));
}

bool MoneyActions::SwapHelper_BarnSwapPossible(unsigned enclosure) const {
    ZooData* zoo = CurrentZoo();
    return zoo && ZooLegality::BarnSwapPossible(*zoo, static_cast<short>(enclosure));
}

bool MoneyActions::SwapHelper_AnimalTypeSwapPossible(unsigned enclosure, ANIMAL_TYPE species) const {
    ZooData* zoo = CurrentZoo();
    return zoo && ZooLegality::AnimalTypeSwapPossible(*zoo, static_cast<short>(enclosure), species);
}

bool MoneyActions::Move_HelperAnimalMovePossible(Player* player) const {
    return player && ZooLegality::AnimalMovePossible(*player);
}

bool MoneyActions::Move_HelperMarketMovePossible(Player* player, unsigned short enclosure) const {
    return player && ZooLegality::MarketMovePossible(*player, static_cast<short>(enclosure));
}

void MoneyActions::SetState(int state) {
    if (board && board->GetGameClient()) board->GetGameClient()->SetState(static_cast<CLIENT_STATE>(state));
}

void MoneyActions::Send(unsigned notice) {
    if (board && board->GetGameClient()) board->GetGameClient()->SendMsg(notice);
}

void MoneyActions::KillHint() {
    if (hintEventID == -1) return;
    if (UIEventManager* events = Events()) events->KillEvent(hintEventID);
    hintEventID = -1;
}

void MoneyActions::ShowHint(const char* key) {
    KillHint();
    UIEventManager* events = Events();
    if (!events) return;
    hintEventID = events->AddEvent(KEONEW UIEventDisplayText(MenuServices::Text(key), HINT_POSITION, -1));
}

void MoneyActions::AskConfirmation(const char* key) {
    if (MenuOpen("DialogConfirm") || !keoMenuManager) return;
    if (auto* dialog = dynamic_cast<DialogConfirm*>(keoMenuManager->GetMenu("DialogConfirm"))) {
        dialog->SetTextHeadline(MenuServices::Text(key));
    }
    OpenMenu("DialogConfirm", 0);
}

void MoneyActions::StartAction(MONEY_ACTION_TYPE action, Player* player) {
    switch (action) {
        case MONEY_ACTION_EXPAND: StartActionExpand(player); break;
        case MONEY_ACTION_MOVE: StartActionMove(player); break;
        case MONEY_ACTION_SWAP: StartActionSwap(player); break;
        case MONEY_ACTION_BUY: StartActionBuy(player); break;
        case MONEY_ACTION_RELEASE: StartActionRelease(player); break;
        default: break;
    }
}

// ---- expand

void MoneyActions::StartActionExpand(Player*) {
    currentActionType = MONEY_ACTION_EXPAND;
    Send(GameMessageID::MoneyActionExpand);
}

// ---- swap

void MoneyActions::StartActionSwap(Player*) {
    currentActionType = MONEY_ACTION_SWAP;
    swapSelectedEnc1 = swapSelectedEnc2 = -1;
    swapWithBarn = false;
    swapBarnAnimalType = static_cast<ANIMAL_TYPE>(0);
    // A swap places nothing into a free slot, so no field marks them.
    if (board && board->GetLayout()) {
        for (FieldSelectionButton* field : board->GetLayout()->enclosureFields) {
            field->SetSelected(false);
            field->SetSlotsDrawEnabled(false);
        }
    }
    ShowHint("ingame.SwapAnimals");
    SetState(CLIENT_STATE_SWAP_CHOSEN);
    Send(GameMessageID::MoneyActionSwapStart);
    if (board) board->UpdateGameUI();
}

bool MoneyActions::SwapFieldOffered(unsigned short e) const {
    ZooData* zoo = CurrentZoo();
    if (!zoo) return false;
    if (swapWithBarn) return swapSelectedEnc1 == -1 && SwapHelper_AnimalTypeSwapPossible(e, swapBarnAnimalType);
    if (swapSelectedEnc1 == -1) return SwapHelper_SwapPossible(e) || SwapHelper_BarnSwapPossible(e);
    if (e == swapSelectedEnc1) return true;
    if (swapSelectedEnc2 != -1) return e == swapSelectedEnc2;
    // A partner takes the chosen enclosure's animals and gives it no more than it holds.
    return ZooLegality::CheckSwapEnclosures(*Current(), swapSelectedEnc1, static_cast<short>(e)) ==
           ZooLegality::ALLOWED;
}

void MoneyActions::Swap_SelectEnclosure(unsigned short enclosure) {
    if (!SwapFieldOffered(enclosure)) return;
    if (swapSelectedEnc1 == -1) {
        swapSelectedEnc1 = static_cast<short>(enclosure);
        ShowHint("ingame.SwapAnimals.ChooseTarget");
    } else if (swapSelectedEnc2 == -1 && enclosure != swapSelectedEnc1) {
        swapSelectedEnc2 = static_cast<short>(enclosure);
    }
    UpdateFields();
    Swap_CheckForExecuteDlg();
}

void MoneyActions::Swap_SelectBarn(ANIMAL_TYPE species) {
    swapWithBarn = true;
    swapBarnAnimalType = species;
    CloseMenu("Barn");
    UpdateFields();
    if (!(swapSelectedEnc1 != -1)) ShowHint("ingame.SwapAnimals.ChooseTarget");
    Swap_CheckForExecuteDlg();
}

int MoneyActions::Swap_GetSelectedEnclosure() const {
    return swapSelectedEnc1 != -1 ? swapSelectedEnc1 : swapSelectedEnc2;
}

void MoneyActions::Swap_CheckForExecuteDlg() {
    const bool complete =
        (swapSelectedEnc1 != -1 && swapSelectedEnc2 != -1) || (swapWithBarn && swapSelectedEnc1 != -1);
    if (!complete) return;
    KillHint();
    AskConfirmation("MoneyActionExecute.Swap.Text");
}

void MoneyActions::Swap_Execute() {
    KillHint();
    Player* player = Current();
    const ZooLegality::Refusal refusal =
        player ? ZooLegality::CheckSwap(*player, swapSelectedEnc1, swapSelectedEnc2, swapWithBarn, swapBarnAnimalType)
               : ZooLegality::NO_SUCH_SEAT;
    if (refusal != ZooLegality::ALLOWED) {
        // The server would refuse it and send nothing back: waiting for its echo would hold the
        // turn for good. The player chooses again instead.
        KEO_LOG_WARN("Swap of enclosures %d and %d not sent: %s.", swapSelectedEnc1, swapSelectedEnc2,
                     ZooLegality::Describe(refusal));
        Swap_Cancel();
        return;
    }
    if (board && board->GetGameClient()) {
        board->GetGameClient()->SendMsg(
            KEONEW GMMASwap(swapSelectedEnc1, swapSelectedEnc2, swapWithBarn, swapBarnAnimalType));
    }
}

void MoneyActions::Swap_Cancel() {
    CloseMenu("Barn");
    Swap_Reset();
    SetState(CLIENT_STATE_IDLE);
    Send(GameMessageID::MoneyActionSwapCancel);
    KillHint();
}

void MoneyActions::Swap_Reset() {
    swapSelectedEnc1 = swapSelectedEnc2 = -1;
    swapWithBarn = false;
    swapBarnAnimalType = static_cast<ANIMAL_TYPE>(0);
    HideFields();
}

void MoneyActions::Swap_DoExecute(const GMMASwap& swap, const Barn& barnBefore) {
    ZooData* zoo = CurrentZoo();
    WidgetZoo* page = CurrentPage();
    if (zoo && page) {
        if (swap.swapWithBarn) {
            const short enclosure = swap.selectedEncID1 != -1 ? swap.selectedEncID1 : swap.selectedEncID2;
            unsigned short first = 0, end = 0;
            barnBefore.GetBarnItemRange(swap.barnAnimalType, first, end);
            ZooFlights::BarnSwap(*page, *zoo, enclosure, first);
        } else {
            ZooFlights::EnclosureSwap(*page, *zoo, swap.selectedEncID1, swap.selectedEncID2);
        }
    }
    CloseMenu("Barn");
    const bool ownSwap = board && board->GetClientState() == CLIENT_STATE_SWAP_CHOSEN;
    Swap_Reset();
    if (ownSwap) SetState(CLIENT_STATE_SWAP_APPLIED);
}

// ---- buy

void MoneyActions::StartActionBuy(Player*) {
    currentActionType = MONEY_ACTION_BUY;
    buy = BuyChoice();
    SetState(CLIENT_STATE_BUY_CHOSEN);
    Send(GameMessageID::MoneyActionBuyStart);
    OpenMenu("Buy", PANEL_MODE);
}

void MoneyActions::Buy_SelectPadFromBarn(unsigned short player, unsigned short barnIndex) {
    GameData* data = board ? board->GetGameData() : nullptr;
    Player* seller = data ? data->GetPlayer(player) : nullptr;
    const Pad* pad = seller ? seller->zooData.barn.GetPad(barnIndex) : nullptr;
    if (!pad) return;
    buy.playerID = static_cast<short>(player);
    buy.barnItemID = static_cast<short>(barnIndex);
    buy.destEncID = -1;
    buy.pad = *pad;
    ShowBarnPick(*pad, seller->character);
    if (board) board->ViewZoo(data->currentPlayer, false);
    UpdateFields();
}

void MoneyActions::Buy_SetDestinationEnc(unsigned short enclosure, unsigned short slot) {
    buy.destEncID = static_cast<short>(enclosure);
    buy.destSlotID = static_cast<short>(slot);
}

void MoneyActions::Buy_Execute() {
    if (!board || !board->GetGameClient() || buy.barnItemID < 0 || buy.destEncID < 0) return;
    board->GetGameClient()->SendMsg(
        KEONEW GMMABuy(static_cast<unsigned short>(buy.playerID), static_cast<unsigned short>(buy.barnItemID),
                       static_cast<unsigned short>(buy.destEncID), static_cast<unsigned short>(buy.destSlotID)));
    HideFields();
}

void MoneyActions::Buy_RemoveBarnPick() {
    RemoveBarnPick();
    currentActionType = MONEY_ACTION_NONE;
}

void MoneyActions::Buy_Cancel() {
    Buy_RemoveBarnPick();
    buy = BuyChoice();
    HideFields();
    SetState(CLIENT_STATE_IDLE);
    Send(GameMessageID::MoneyActionBuyCancel);
    KillHint();
}

// ---- release

void MoneyActions::StartActionRelease(Player*) {
    currentActionType = MONEY_ACTION_RELEASE;
    releaseBarnItemID = -1;
    SetState(CLIENT_STATE_RELEASE_CHOSEN);
    Send(GameMessageID::MoneyActionReleaseStart);
    OpenMenu("Barn", PANEL_MODE);
}

bool MoneyActions::Release_SelectPadFromBarn(unsigned short barnIndex) {
    if (releaseBarnItemID != -1) return false;
    releaseBarnItemID = static_cast<short>(barnIndex);
    AskConfirmation("MoneyActionExecute.Sell.Text");
    return true;
}

void MoneyActions::Release_Execute() {
    CloseMenu("Barn");
    if (releaseBarnItemID < 0) return;
    if (board && board->GetGameClient()) board->GetGameClient()->SendMsg(KEONEW GMMARelease(releaseBarnItemID));
    releaseBarnItemID = -1;
}

void MoneyActions::Release_Cancel() {
    CloseMenu("Barn");
    Release_Reset();
    SetState(CLIENT_STATE_IDLE);
    Send(GameMessageID::MoneyActionReleaseCancel);
    KillHint();
}

// ---- move

void MoneyActions::StartActionMove(Player* player) {
    currentActionType = MONEY_ACTION_MOVE;
    Move_Reset();
    SetState(CLIENT_STATE_MOVE_CHOSEN);
    Send(GameMessageID::MoneyActionMoveStart);
    UpdateFields();
    if (Move_HelperAnimalMovePossible(player)) ShowHint("MoneyActionExecute.Move.Info");
}

void MoneyActions::Move_SelectBarn(unsigned short barnIndex) {
    Player* player = Current();
    const Pad* pad = player ? player->zooData.barn.GetPad(barnIndex) : nullptr;
    if (!pad || pad->type != PAD_TYPE_ANIMAL) return;
    move.moveFromBarn = true;
    move.moveMarketWithinZoo = false;
    move.selectedEnc1 = -1;
    move.barnItemID = static_cast<short>(barnIndex);
    move.destEncID = -1;
    move.pad = *pad;
    ShowBarnPick(*pad, player->character);
    ShowHint("MoneyActionExecute.Move.DragToTarget");
    UpdateFields();
}

void MoneyActions::Move_SelectEnclosure(unsigned short enclosure) {
    if (move.moveFromBarn || !StallFieldOffered(enclosure)) return;
    if (move.selectedEnc1 == -1) {
        move.selectedEnc1 = static_cast<short>(enclosure);
        move.moveMarketWithinZoo = true;
    } else if (move.selectedEnc2 == -1 && enclosure != move.selectedEnc1) {
        move.selectedEnc2 = static_cast<short>(enclosure);
        KillHint();
        AskConfirmation("MoneyActionExecute.Move.Text");
    }
    UpdateFields();
}

void MoneyActions::Move_SetDestinationEnc(unsigned short enclosure, unsigned short slot) {
    move.destEncID = static_cast<short>(enclosure);
    move.destSlotID = static_cast<short>(slot);
}

void MoneyActions::Move_Execute() {
    if (!board || !board->GetGameClient()) return;
    if (move.moveFromBarn && move.destEncID >= 0) {
        board->GetGameClient()->SendMsg(
            KEONEW GMMAMove(GMMAMove::FromBarn(move.barnItemID, move.destEncID, move.destSlotID)));
    } else if (move.moveMarketWithinZoo && move.selectedEnc1 >= 0 && move.selectedEnc2 >= 0) {
        board->GetGameClient()->SendMsg(
            KEONEW GMMAMove(GMMAMove::MarketWithinZoo(move.selectedEnc1, move.selectedEnc2)));
    } else {
        return;
    }
    KillHint();
    HideFields();
}

void MoneyActions::Move_Cancel() {
    Move_RemoveBarnPick();
    Move_Reset();
    HideFields();
    SetState(CLIENT_STATE_IDLE);
    Send(GameMessageID::MoneyActionMoveCancel);
}

void MoneyActions::Move_RemoveBarnPick() {
    RemoveBarnPick();
    currentActionType = MONEY_ACTION_NONE;
    KillHint();
}

void MoneyActions::Move_MarketExecute(short from, short to) {
    ZooData* zoo = CurrentZoo();
    WidgetZoo* page = CurrentPage();
    if (zoo && page) ZooFlights::StallMove(*page, *zoo, from, to);
    Move_Reset();
    currentActionType = MONEY_ACTION_NONE;
}

void MoneyActions::Move_Reset() {
    const short barnItem = move.barnItemID;
    const short slot = move.destSlotID;
    move = MoveChoice();
    move.barnItemID = barnItem;
    move.destSlotID = slot;
}

// ---- the barn pick and the fields

void MoneyActions::ShowBarnPick(const Pad& pad, int sellerCharacter) {
    if (!barnPick && board) {
        barnPick = KEONEW BarnPickButton(board);
        board->AddWidget(barnPick);
    }
    if (!barnPick) return;
    barnPick->SetPad(pad);
    barnPick->SetPlayerCharacterID(static_cast<CHARACTER>(sellerCharacter));
    CoverPauseButton(true);
}

// The card lies over the pause button: a touch on the card must not pause the game, nor keep
// the drag of the pad from starting.
void MoneyActions::CoverPauseButton(bool covered) {
    BoardLayout* layout = board ? board->GetLayout() : nullptr;
    if (layout && layout->pauseButton) layout->pauseButton->SetDisabled(covered);
}

void MoneyActions::RemoveBarnPick() {
    if (!barnPick) return;
    barnPick->RemovePad();
    barnPick->StartRemove();
    barnPick = nullptr;
    CoverPauseButton(false);
}

short MoneyActions::DropSlot(unsigned short enclosure, const Pad& pad) const {
    ZooData* zoo = CurrentZoo();
    if (!zoo || !ZooLegality::TakesPad(*zoo, pad, static_cast<short>(enclosure))) return -1;
    const Enclosure* target = zoo->GetEnclosure(enclosure);
    return target ? target->GetNextFreeAnimalSlotID() : -1;
}

void MoneyActions::BarnPanelClosed() {
    if (!board || hintEventID != -1) return;
    const CLIENT_STATE state = board->GetClientState();
    if (state == CLIENT_STATE_MOVE_CHOSEN && currentActionType == MONEY_ACTION_MOVE && !move.moveFromBarn &&
        move.selectedEnc1 == -1) {
        ShowHint("MoneyActionExecute.Move.Info");
    } else if (state == CLIENT_STATE_SWAP_CHOSEN && currentActionType == MONEY_ACTION_SWAP && !swapWithBarn &&
               swapSelectedEnc2 == -1) {
        ShowHint(swapSelectedEnc1 == -1 ? "ingame.SwapAnimals" : "ingame.SwapAnimals.ChooseTarget");
    }
}

WidgetZoo* MoneyActions::CurrentPage() const {
    GameData* data = board ? board->GetGameData() : nullptr;
    if (!data) return nullptr;
    const auto& pages = board->GetZooPages();
    const size_t index = static_cast<size_t>(data->currentPlayer);
    return index < pages.size() ? pages[index] : nullptr;
}

void MoneyActions::BarnPickDragStarted() {
    if (!board || !barnPick) return;
    if (GameData* data = board->GetGameData()) board->ViewZoo(static_cast<unsigned short>(data->currentPlayer), false);
    UpdateFields();
}

bool MoneyActions::BarnPickDropped(unsigned targetId) {
    if (targetId >= BoardLayout::ID_ENCLOSURE_FIELD_FIRST && targetId < BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 4)
        PlacePick(static_cast<unsigned short>(targetId - BoardLayout::ID_ENCLOSURE_FIELD_FIRST));
    return false;
}

bool MoneyActions::PlacePick(unsigned short e) {
    const bool buying =
        currentActionType == MONEY_ACTION_BUY && board && board->GetClientState() == CLIENT_STATE_BUY_CHOSEN;
    const bool moving = currentActionType == MONEY_ACTION_MOVE && move.moveFromBarn && board &&
                        board->GetClientState() == CLIENT_STATE_MOVE_CHOSEN;
    if (!barnPick || barnPick->IsRemoving() || (!buying && !moving)) return false;
    // Once the pad is on its way, a second drop before the echo would send it again.
    if ((buying ? buy.destEncID : move.destEncID) >= 0) return false;
    const short slot = DropSlot(e, buying ? buy.pad : move.pad);
    if (slot < 0) return false;
    if (buying) {
        Buy_SetDestinationEnc(e, static_cast<unsigned short>(slot));
        Buy_Execute();
    } else {
        Move_SetDestinationEnc(e, static_cast<unsigned short>(slot));
        Move_Execute();
    }
    return true;
}

bool MoneyActions::OwnsFields() const {
    const CLIENT_STATE state = board ? board->GetClientState() : CLIENT_STATE_NOT_STARTED;
    return state == CLIENT_STATE_SWAP_CHOSEN || state == CLIENT_STATE_BUY_CHOSEN || state == CLIENT_STATE_MOVE_CHOSEN ||
           state == CLIENT_STATE_RELEASE_CHOSEN;
}

bool MoneyActions::StallFieldOffered(unsigned short e) const {
    Player* player = Current();
    if (!player || move.moveFromBarn) return false;
    if (move.selectedEnc1 == -1) return Move_HelperMarketMovePossible(player, e);
    if (e == move.selectedEnc1) return true;
    if (move.selectedEnc2 != -1) return e == move.selectedEnc2;
    // Only a free stall place: a used stall is never overwritten.
    return ZooLegality::CheckMoveMarketplace(*player, move.selectedEnc1, static_cast<short>(e)) == ZooLegality::ALLOWED;
}

bool MoneyActions::EnclosureFieldOffered(unsigned short e) const {
    const CLIENT_STATE state = board ? board->GetClientState() : CLIENT_STATE_NOT_STARTED;
    if (state == CLIENT_STATE_SWAP_CHOSEN) return SwapFieldOffered(e);
    if (state == CLIENT_STATE_BUY_CHOSEN && buy.barnItemID >= 0 && buy.destEncID < 0 && barnPick)
        return DropSlot(e, buy.pad) >= 0;
    if (state == CLIENT_STATE_MOVE_CHOSEN && move.moveFromBarn && move.destEncID < 0 && barnPick)
        return DropSlot(e, move.pad) >= 0;
    return false;
}

void MoneyActions::HideFields() {
    if (!board || !board->GetLayout()) return;
    BoardLayout* layout = board->GetLayout();
    for (size_t e = 0; e < layout->enclosureFields.size(); ++e) {
        Offer(layout->enclosureFields[e], false);
        if (e < 4) ShowChosen(layout->enclosureFields[e], ENCLOSURE_LOOKS[e], false);
        layout->enclosureFields[e]->SetSlotsDrawEnabled(true);
    }
    for (auto* field : layout->stallFields) {
        Offer(field, false);
        ShowChosen(field, STALL_LOOK, false);
    }
    Offer(layout->barnField, false);
}

void MoneyActions::UpdateFields() {
    if (!board || !board->GetLayout()) return;
    if (!OwnsFields()) return;
    BoardLayout* layout = board->GetLayout();
    const CLIENT_STATE state = board->GetClientState();
    for (unsigned short e = 0; e < layout->enclosureFields.size(); ++e) {
        Offer(layout->enclosureFields[e], EnclosureFieldOffered(e));
        const bool chosen = state == CLIENT_STATE_SWAP_CHOSEN && (e == swapSelectedEnc1 || e == swapSelectedEnc2);
        if (e < 4) ShowChosen(layout->enclosureFields[e], ENCLOSURE_LOOKS[e], chosen);
    }
    for (unsigned short e = 0; e < layout->stallFields.size(); ++e) {
        Offer(layout->stallFields[e], state == CLIENT_STATE_MOVE_CHOSEN && StallFieldOffered(e));
        const bool chosen = state == CLIENT_STATE_MOVE_CHOSEN && (e == move.selectedEnc1 || e == move.selectedEnc2);
        ShowChosen(layout->stallFields[e], STALL_LOOK, chosen);
    }
    bool barn = false;
    if (state == CLIENT_STATE_SWAP_CHOSEN && swapSelectedEnc1 == -1 && !swapWithBarn) {
        for (unsigned short e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) barn = barn || SwapHelper_BarnSwapPossible(e);
    }
    if (state == CLIENT_STATE_SWAP_CHOSEN && swapSelectedEnc1 != -1 && !swapWithBarn) {
        barn = SwapHelper_BarnSwapPossible(static_cast<unsigned>(swapSelectedEnc1));
    }
    if (state == CLIENT_STATE_MOVE_CHOSEN && !move.moveFromBarn && move.selectedEnc1 == -1) {
        barn = Move_HelperAnimalMovePossible(Current());
    }
    Offer(layout->barnField, barn);
}

bool MoneyActions::ButtonPress(unsigned id) {
    if (!board || !OwnsFields()) {
        if (id == BarnPickButton::ID_CLOSE && barnPick) {
            // A pick without a running action only goes away.
            RemoveBarnPick();
            return true;
        }
        return false;
    }
    const CLIENT_STATE state = board->GetClientState();
    const bool enclosureField =
        id >= BoardLayout::ID_ENCLOSURE_FIELD_FIRST && id < BoardLayout::ID_ENCLOSURE_FIELD_FIRST + 4;
    const bool stallField = id >= BoardLayout::ID_STALL_FIELD_FIRST && id < BoardLayout::ID_STALL_FIELD_FIRST + 4;
    const unsigned short e = static_cast<unsigned short>(enclosureField ? id - BoardLayout::ID_ENCLOSURE_FIELD_FIRST
                                                         : stallField   ? id - BoardLayout::ID_STALL_FIELD_FIRST
                                                                        : 0);
    if (id == BarnPickButton::ID_CLOSE) {
        MenuServices::PlaySound("SFX_04_Button_Click");
        if (currentActionType == MONEY_ACTION_BUY)
            Buy_Cancel();
        else if (currentActionType == MONEY_ACTION_MOVE)
            Move_Cancel();
        return true;
    }
    if (id == BoardLayout::ID_BARN_FIELD) {
        if (state == CLIENT_STATE_SWAP_CHOSEN || state == CLIENT_STATE_MOVE_CHOSEN) {
            KillHint();
            OpenMenu("Barn", 0);
        }
        return true;
    }
    if (state == CLIENT_STATE_SWAP_CHOSEN && (enclosureField || stallField)) {
        Swap_SelectEnclosure(e);
        return true;
    }
    if (state == CLIENT_STATE_MOVE_CHOSEN && stallField) {
        Move_SelectEnclosure(e);
        return true;
    }
    if (enclosureField && (state == CLIENT_STATE_BUY_CHOSEN || state == CLIENT_STATE_MOVE_CHOSEN)) {
        PlacePick(e);
        return true;
    }
    return enclosureField || stallField;
}

#include "board/money/SwapAction.h"

#include "board/layout/BoardLayout.h"
#include "board/money/MoneyBoard.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/zoo/ZooFlights.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "rules/GMMASwap.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/ZooLegality.h"

SwapAction::SwapAction(MoneyActionFrame& actionFrame)
    : frame(actionFrame),
      selectedEnc1(-1),
      selectedEnc2(-1),
      withBarn(false),
      speciesFirst(false),
      barnAnimalType(static_cast<ANIMAL_TYPE>(0)) {}

bool SwapAction::SwapPossible(unsigned enclosure) const {
    ZooData* zoo = frame.CurrentZoo();
    return zoo && ZooLegality::SwapPossible(*zoo, static_cast<short>(enclosure));
}

bool SwapAction::BarnSwapPossible(unsigned enclosure) const {
    ZooData* zoo = frame.CurrentZoo();
    return zoo && ZooLegality::BarnSwapPossible(*zoo, static_cast<short>(enclosure));
}

bool SwapAction::AnimalTypeSwapPossible(unsigned enclosure, ANIMAL_TYPE species) const {
    ZooData* zoo = frame.CurrentZoo();
    return zoo && ZooLegality::AnimalTypeSwapPossible(*zoo, static_cast<short>(enclosure), species);
}

void SwapAction::Start() {
    frame.SetActionType(MONEY_ACTION_SWAP);
    selectedEnc1 = selectedEnc2 = -1;
    withBarn = false;
    speciesFirst = false;
    barnAnimalType = static_cast<ANIMAL_TYPE>(0);
    // A swap places nothing into a free slot, so no field marks them.
    for (FieldSelectionButton* field : frame.Layout().enclosureFields) {
        field->SetSelected(false);
        field->SetSlotsDrawEnabled(false);
    }
    frame.ShowHint("ingame.SwapAnimals");
    frame.SetState(CLIENT_STATE_SWAP_CHOSEN);
    frame.Send(GameMessageID::MoneyActionSwapStart);
    frame.Board().UpdateGameUI();
}

bool SwapAction::OfferedBeforeEnclosure(unsigned short e) const {
    // A barn species chosen first leaves only the enclosures that can take all its barn animals.
    if (speciesFirst) return AnimalTypeSwapPossible(e, barnAnimalType);
    return SwapPossible(e) || BarnSwapPossible(e);
}

bool SwapAction::FieldOffered(unsigned short e) const {
    if (!frame.CurrentZoo()) return false;
    if (selectedEnc1 == -1) return OfferedBeforeEnclosure(e);
    if (e == selectedEnc1) return true;
    // The fields stay until the confirmation is answered, but a partner has to take the chosen
    // enclosure's animals and give it no more than it holds.
    return OfferedBeforeEnclosure(e) && ZooLegality::CheckSwapEnclosures(*frame.Current(), selectedEnc1,
                                                                         static_cast<short>(e)) == ZooLegality::ALLOWED;
}

bool SwapAction::BarnFieldOffered() const {
    // The barn stays offered after a species is chosen, so that another one can replace it; after an
    // enclosure only when that enclosure can swap with it.
    if (selectedEnc1 != -1) return BarnSwapPossible(static_cast<unsigned>(selectedEnc1));
    bool barn = false;
    for (unsigned short e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) barn = barn || BarnSwapPossible(e);
    return barn;
}

MoneyActionFrame::FieldOffers SwapAction::Offers() const {
    MoneyActionFrame::FieldOffers offers;
    for (unsigned short e = 0; e < MoneyActionFrame::FIELD_COUNT; ++e) {
        offers.enclosure[e] = FieldOffered(e);
        offers.enclosureChosen[e] = e == selectedEnc1 || e == selectedEnc2;
    }
    offers.barn = BarnFieldOffered();
    return offers;
}

void SwapAction::SelectEnclosure(unsigned short enclosure) {
    if (!FieldOffered(enclosure)) return;
    if (selectedEnc1 == -1) {
        selectedEnc1 = static_cast<short>(enclosure);
        frame.ShowHint("ingame.SwapAnimals.ChooseTarget");
    } else if (selectedEnc2 == -1 && enclosure != selectedEnc1) {
        selectedEnc2 = static_cast<short>(enclosure);
    }
    frame.RefreshFields();
    CheckForExecuteDlg();
}

void SwapAction::SelectBarn(ANIMAL_TYPE species) {
    if (selectedEnc1 == -1) speciesFirst = true;
    withBarn = true;
    barnAnimalType = species;
    frame.CloseMenu(ScreenId::BARN);
    frame.RefreshFields();
    CheckForExecuteDlg();
    // With the enclosure chosen first the confirmation is open now; the hint stays beside it
    // until the answer.
    frame.ShowHint("ingame.SwapAnimals.ChooseTarget");
}

int SwapAction::GetSelectedEnclosure() const { return selectedEnc1 != -1 ? selectedEnc1 : selectedEnc2; }

bool SwapAction::ChoiceComplete() const { return selectedEnc2 != -1 || (withBarn && selectedEnc1 != -1); }

void SwapAction::CheckForExecuteDlg() {
    if (!ChoiceComplete()) return;
    frame.KillHint();
    frame.AskConfirmation("MoneyActionExecute.Swap.Text");
}

void SwapAction::Execute() {
    frame.KillHint();
    Player* player = frame.Current();
    const ZooLegality::Refusal refusal =
        player ? ZooLegality::CheckSwap(*player, selectedEnc1, selectedEnc2, withBarn, barnAnimalType)
               : ZooLegality::NO_SUCH_SEAT;
    if (refusal != ZooLegality::ALLOWED) {
        // The server would refuse it and send nothing back: waiting for its echo would hold the
        // turn for good. The player chooses again instead.
        KEO_LOG_WARN("Swap of enclosures %d and %d not sent: %s.", selectedEnc1, selectedEnc2,
                     ZooLegality::Describe(refusal));
        Cancel();
        return;
    }
    frame.Send(KEONEW GMMASwap(selectedEnc1, selectedEnc2, withBarn, barnAnimalType));
}

void SwapAction::Cancel() {
    frame.CloseMenu(ScreenId::BARN);
    Reset();
    frame.SetState(CLIENT_STATE_IDLE);
    frame.Send(GameMessageID::MoneyActionSwapCancel);
    frame.KillHint();
}

void SwapAction::Reset() {
    selectedEnc1 = selectedEnc2 = -1;
    withBarn = false;
    speciesFirst = false;
    barnAnimalType = static_cast<ANIMAL_TYPE>(0);
    frame.HideFields();
}

void SwapAction::DoExecute(const GMMASwap& swap, const Barn& barnBefore) {
    ZooData* zoo = frame.CurrentZoo();
    WidgetZoo* page = frame.CurrentPage();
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
    frame.CloseMenu(ScreenId::BARN);
    Reset();
    // Whoever swapped, the trucks and the paging give way until the next turn, as after a buy.
    frame.SetState(CLIENT_STATE_SWAP_APPLIED);
}

const char* SwapAction::ChoosingHint() const {
    if (ChoiceComplete()) return nullptr;
    return selectedEnc1 == -1 && !withBarn ? "ingame.SwapAnimals" : "ingame.SwapAnimals.ChooseTarget";
}

/*
 * Gives the scripted steps their tools and keeps no state beyond the reference to the manager. Box
 * calls go to the manager, floating hints to the host's event manager, and the scripted seats'
 * moves to the match as messages. Match and event manager are fetched on each call and checked for
 * null, so without them the helpers do nothing or return NO_EVENT.
 */
#include "tutorial/TutorialScriptStep.h"

#include "rules/Deck.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "core/KEOMemory.h"
#include "resources/KEOMessages.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneHost.h"
#include "rules/TGMData.h"
#include "core/TKEOPoint.h"
#include "tutorial/TutorialBoxWidget.h"
#include "tutorial/TutorialConditionButtonPress.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMatch.h"
#include "scene/UIEventDisplayText.h"
#include "scene/UIEventManager.h"

TutorialMatch* TutorialScriptStep::Match() const { return owner.GetMatch(); }

SceneHost& TutorialScriptStep::Host() const { return owner.GetHost(); }

std::string TutorialScriptStep::Text(const char* key) { return KEOMessages::SharedMessages()->GetMessage(key); }

KEOSurface* TutorialScriptStep::Picture(const char* id) {
    // The cast yields null for a resource that is not a KEOSurface, and ShowBoxWithPicture passes
    // that null on to the manager.
    return dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
}

unsigned TutorialScriptStep::Now() const { return Host().GetGameClock(); }

// The hint has no end of its own, so the caller must keep the id and hand it to EndEvent. Without
// an event manager the result is NO_EVENT, which EndEvent skips, so callers need no check.
int TutorialScriptStep::ShowFloatingText(const char* key) const {
    UIEventManager* events = Host().GetEventManager();
    if (!events) return NO_EVENT;
    return events->AddEvent(KEONEW UIEventDisplayText(Text(key), TKEOPoint<int>(FLOATING_TEXT_X, FLOATING_TEXT_Y),
                                                      UIEventDisplayText::KEEP_UNTIL_KILLED));
}

void TutorialScriptStep::EndEvent(int eventId) const {
    UIEventManager* events = Host().GetEventManager();
    if (events && eventId != NO_EVENT) events->KillEvent(eventId);
}

void TutorialScriptStep::ShowBox(const char* key, bool withContinue) const {
    owner.DisplayTutorialText(Text(key), withContinue);
}

void TutorialScriptStep::ShowBoxWithPicture(const char* key, const char* picture, bool withContinue) const {
    owner.DisplayTutorialTextAndImage(Text(key), Picture(picture), withContinue);
}

void TutorialScriptStep::HideBox() const { owner.HideTutorialText(); }

// The manager takes a point in game time, not a span: at clock 12000 a delay of 2500 gives 14500.
// Call it after the box has been shown, since it applies to that box.
void TutorialScriptStep::ShowBoxAfter(unsigned delayMs) const { owner.SetTutorialTextShowTime(Now() + delayMs); }

void TutorialScriptStep::SendNextPlayer(short seat) const {
    // The message is created only once there is a match, because SendAsScriptedSeat is what takes
    // and deletes it; built earlier, it would leak when the match is gone.
    if (TutorialMatch* match = Match())
        match->SendAsScriptedSeat(KEONEW TGMData<short>(GameMessageID::NextPlayer, seat));
}

void TutorialScriptStep::SendDraw() const {
    if (TutorialMatch* match = Match()) match->SendAsScriptedSeat(GameMessageID::DrawPadRequest);
}

void TutorialScriptStep::LayOnPile(const std::vector<Pad>& draws) const {
    TutorialMatch* match = Match();
    Deck* deck = match ? match->GetServerDeck() : nullptr;
    // Without a deck the board's count stays untouched too, so it does not promise pads that were
    // never laid.
    if (!deck) return;
    // PushFront puts each pad ahead of the one before, so the list is walked backwards: for
    // flamingo, stall, elephant the elephant goes in first and the flamingo ends up in front.
    for (auto pad = draws.rbegin(); pad != draws.rend(); ++pad) deck->PushFront(*pad);
    if (GameData* data = match->GetGameData()) data->padsLeft = static_cast<int16_t>(data->padsLeft + draws.size());
}

void TutorialScriptStep::SendPadOntoTruck(unsigned short truck) const {
    if (TutorialMatch* match = Match())
        match->SendAsScriptedSeat(KEONEW TGMData<unsigned short>(GameMessageID::PlacePad, truck));
}

void TutorialScriptStep::SendTakeTruck(unsigned short truck) const {
    if (TutorialMatch* match = Match())
        match->SendAsScriptedSeat(KEONEW TGMData<unsigned short>(GameMessageID::GetTruck, truck));
}

void TutorialScriptStep::SendTruckSlotPlaced(unsigned short truckSlot, short enclosure, unsigned short slot) const {
    if (TutorialMatch* match = Match()) match->SendAsScriptedSeat(KEONEW GMTruckSlotPlaced(truckSlot, enclosure, slot));
}

void TutorialScriptStep::SendTruckEmpty() const {
    if (TutorialMatch* match = Match()) match->SendAsScriptedSeat(GameMessageID::TruckEmpty);
}

bool TutorialScriptStep::IsContinue(const TutorialCondition* met) {
    // Compares by way of a temporary condition with the box's button id. Steps that register
    // Continue under a constant of their own need the same value there, or the press would not be
    // recognised here.
    return TutorialConditionButtonPress(TutorialBoxWidget::CONTINUE_ID).CheckCondition(met);
}

/*
 * Picks the animation that presents a match message before the client applies it. EventFor builds
 * the event and leaves adding it to the caller, whose end-of-event callback then applies the
 * message; a null result means there is nothing to wait for. Thinking bubbles, banners and hearts
 * are added to the host's event manager directly, so they hold nothing back. Without a host there
 * is no event manager and these extras are skipped.
 */
#include "board/match/MessageShow.h"

#include "board/layout/BoardLayout.h"
#include "board/match/ClientListener.h"
#include "board/events/UIEventAIBigButton.h"
#include "board/events/UIEventAITruckUnload.h"
#include "board/events/UIEventBubble.h"
#include "board/events/UIEventEndOfTurn.h"
#include "board/events/UIEventHearts.h"
#include "core/KEOMemory.h"
#include "rules/Enclosure.h"
#include "rules/EnclosureSlot.h"
#include "rules/GMTruckSlotPlaced.h"
#include "rules/GameMessageHandler.h"
#include "rules/GameData.h"
#include "rules/GameMessageID.h"
#include "rules/Player.h"
#include "scene/SceneAssets.h"
#include "scene/SceneHost.h"
#include "scene/UIEventFlyingText.h"
#include "scene/UIEventManager.h"

// Shared by all instances, as it is static; -1 means that no thinking bubble is remembered.
int MessageShow::bubbleID = -1;

namespace {

const int PLACEMENT_SHOW_DELAY_MS = 1000;
const unsigned NEW_ROUND_WAIT_MS = 4500;
const unsigned GAME_OVER_WAIT_MS = 8000;
// The banners come in while the pause that holds the match runs.
const unsigned NEW_ROUND_NOTICE_DELAY_MS = 1500;
// With these figures the game over banner starts 3500 ms into a hold of 8000 ms, and the new round
// banner 1500 ms into one of 4500 ms.
const unsigned GAME_OVER_NOTICE_DELAY_MS = 3500;

}  // namespace

MessageShow::MessageShow(GameData& gameData, ClientListener* owner, SceneHost* sceneHost)
    : data(gameData), board(owner), host(sceneHost) {}

UIEventManager* MessageShow::Events() const { return host ? host->GetEventManager() : nullptr; }

// Null without a board or before it has a layout; the bubbles are handed that null as it is.
const PlayerDisplay* MessageShow::Strip() const {
    const BoardLayout* layout = board ? board->GetLayout() : nullptr;
    return layout ? layout->playerDisplay : nullptr;
}

// The id is forgotten even when there is no event manager to cancel the event in.
void MessageShow::CancelBubble() {
    if (bubbleID == -1) return;
    if (UIEventManager* events = Events()) events->CancelEvent(bubbleID);
    bubbleID = -1;
}

// The caller owns the returned event. The delay is written only on the way out through the last
// return, so a caller must preset it, as the null returns inside the switch leave it untouched.
QUIEvent* MessageShow::EventFor(GameMessage& message, int* delayMs) {
    QUIEvent* event = nullptr;
    int delay = 0;
    const unsigned id = message.GetID();
    if (id != GameMessageID::GameOver && id != GameMessageID::StartNextRound && id != GameMessageID::PlayerThinking) {
        CancelBubble();
    }
    switch (id) {
        case GameMessageID::DrawPad: event = KEONEW UIEventBubble(1, &data, Strip()); break;
        case GameMessageID::PlacePad: {
            auto* place = dynamic_cast<GameMessageHandler::TruckMessage*>(&message);
            event = KEONEW UIEventAIBigButton(place ? place->value : 0, board ? board->GetLayout() : nullptr);
            delay = PLACEMENT_SHOW_DELAY_MS;
            break;
        }
        case GameMessageID::GetTruck: {
            // The taken truck is entered in the game data already here, ahead of applying the
            // message, because the bubble created next works on that same data.
            if (auto* take = dynamic_cast<GameMessageHandler::TruckMessage*>(&message))
                data.selectedTruck = static_cast<int16_t>(take->value);
            event = KEONEW UIEventBubble(2, &data, Strip());
            break;
        }
        case GameMessageID::TruckSlotPlaced: {
            auto* placed = dynamic_cast<GMTruckSlotPlaced*>(&message);
            // If the cast fails the event stays null, and the caller applies the message without
            // an animation.
            if (placed)
                event = KEONEW UIEventAITruckUnload(placed->truckSlotID, placed->destEncID, placed->destSlotID, true,
                                                    board ? board->GetSelectedTruck() : nullptr, &data);
            delay = PLACEMENT_SHOW_DELAY_MS;
            break;
        }
        case GameMessageID::MoneyActionExpand: event = KEONEW UIEventBubble(3, &data, Strip()); break;
        case GameMessageID::MoneyActionSwap: event = KEONEW UIEventBubble(5, &data, Strip()); break;
        case GameMessageID::MoneyActionBuy: event = KEONEW UIEventBubble(4, &data, Strip()); break;
        case GameMessageID::MoneyActionRelease: event = KEONEW UIEventBubble(7, &data, Strip()); break;
        case GameMessageID::MoneyActionMove: event = KEONEW UIEventBubble(6, &data, Strip()); break;
        case GameMessageID::GameOver:
            ShowNotice("GameOver.Message", GAME_OVER_NOTICE_DELAY_MS);
            event = KEONEW UIEventEndOfTurn(GAME_OVER_WAIT_MS);
            break;
        case GameMessageID::StartNextRound:
            ShowNotice("ingame.NewRoundInfo", NEW_ROUND_NOTICE_DELAY_MS);
            event = KEONEW UIEventEndOfTurn(NEW_ROUND_WAIT_MS);
            break;
        // The bubble is added here and null is returned, so the message is applied at once while
        // the bubble stays up until a later message cancels it by its id.
        case GameMessageID::PlayerThinking: {
            if (UIEventManager* events = Events()) {
                QUIEvent* bubble = KEONEW UIEventBubble(0, &data, Strip());
                bubble->SetIgnoreActive(true);
                bubbleID = events->AddEvent(bubble);
            }
            return nullptr;
        }
        default: return nullptr;
    }
    *delayMs = delay;
    return event;
}

void MessageShow::ShowNotice(const char* textKey, unsigned delayMs) {
    if (UIEventManager* events = Events())
        events->AddEvent(KEONEW UIEventFlyingText(SceneAssets::Text(textKey), delayMs));
}

// The hearts rise at once; after a barn swap their event waits with the birth, so they stay
// until the newcomers have flown in.
void MessageShow::ShowParentHearts(short enclosureIndex, int delayMs) {
    UIEventManager* events = Events();
    Player* current = data.GetCurrentPlayer();
    Enclosure* enclosure = current ? current->zooData.GetEnclosure(enclosureIndex) : nullptr;
    if (!events || !enclosure) return;
    // The first male and the first female, in the order of their slots.
    bool male = false;
    bool female = false;
    // Stops as soon as both parents are found: with male, male, female in slots 0 to 2, hearts
    // rise at 0 and 2, and slot 1 is skipped because a male is already taken.
    for (short i = 0; i < enclosure->GetAnimalSlotsCount() && !(male && female); ++i) {
        const EnclosureSlot* slot = enclosure->GetAnimalSlot(i);
        if (!slot || !slot->IsUsed()) continue;
        const ANIMAL_GENDER gender = slot->GetPad()->animalGender;
        // A pad without gender also lands on the female flag here, so the next check must come
        // before the flag is set.
        bool& taken = gender == ANIMAL_GENDER_MALE ? male : female;
        if (gender == ANIMAL_GENDER_NONE || taken) continue;
        taken = true;
        events->AddEvent(KEONEW UIEventHearts(&data, enclosureIndex, i), delayMs);
    }
}

/*
 * Animates one card sprite from a fixed start point towards a truck button, then retires itself.
 * The first Update runs SetUp, which obtains the sprite from the event manager's sprite manager;
 * later updates just watch the game clock. The event never deletes the sprite but requests its
 * removal.
 */
#include "UIEventAIBigButton.h"

#include "Board.h"
#include "BoardLayout.h"
#include "EventSound.h"
#include "TruckButton.h"
#include "GameData.h"
#include "ResHelperFuctions.h"
#include "SceneHost.h"
#include "SpriteCard.h"
#include "SpriteManager.h"
#include "UIEventManager.h"

UIEventAIBigButton::UIEventAIBigButton(unsigned short truckIndex) : truck(truckIndex), card(nullptr), begin(0) {}

UIEventAIBigButton::~UIEventAIBigButton() {
    // Update clears the pointer after its own request, so this covers an event destroyed before
    // its time is up.
    if (card) card->SetRemoveRequest(0);
}

void UIEventAIBigButton::SetUp() {
    // Set before the early returns, so an event that gets no sprite still runs out its lifetime
    // instead of trying again on each update.
    initialized = true;
    begin = SceneHost::GetGameTime();
    Board* board = Board::Shared();
    SpriteManager* sprites = manager ? manager->GetSpriteManager() : nullptr;
    if (!board || !sprites) return;
    SpriteCard* sprite = dynamic_cast<SpriteCard*>(sprites->AddInstance(ST_CARD));
    if (!sprite) return;
    // Read at the first update, not at construction, so drawnPad must still hold the pad by then.
    Pad pad = board->GetGameData()->drawnPad;
    sprite->SetPadImage(GetLargeSurface(pad));
    const std::vector<TruckButton*>& trucks = board->GetLayout()->truckButtons;
    // A truck without a button keeps the card where it is.
    const int truckY = truck < trucks.size() && trucks[truck] ? trucks[truck]->GetPosAbs().y - 11 : START_Y;
    const int truckX = truck < trucks.size() && trucks[truck] ? TRUCK_X : START_X;
    sprite->SetPos(START_X, START_Y);
    sprite->MoveTo(truckX, truckY, MOVE_END_MS, MOVE_DELAY_MS, 75, 0);
    sprite->AutoRotate(0, 360, MOVE_END_MS - MOVE_DELAY_MS, MOVE_DELAY_MS);
    sprite->AutoScale(1.0, 0.7, MOVE_END_MS - MOVE_DELAY_MS, MOVE_DELAY_MS);
    EventSound::Play("SFX_02_Drop_Card");
    card = sprite;
}

void UIEventAIBigButton::Update() {
    if (!initialized) SetUp();
    if (SceneHost::GetGameTime() - begin <= LIFETIME_MS) return;
    if (card) card->SetRemoveRequest(0);
    card = nullptr;
    SetZombie();
}

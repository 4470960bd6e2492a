#include "UIEventAIBigButton.h"

#include "Board.h"
#include "GameData.h"
#include "ResHelperFuctions.h"
#include "SceneHost.h"
#include "SpriteCard.h"
#include "SpriteManager.h"
#include "UIEventManager.h"

UIEventAIBigButton::UIEventAIBigButton(unsigned short truckIndex) : truck(truckIndex), card(nullptr), begin(0) {}

UIEventAIBigButton::~UIEventAIBigButton() {
    if (card) card->SetRemoveRequest(0);
}

void UIEventAIBigButton::SetUp() {
    initialized = true;
    begin = SceneHost::GetGameTime();
    Board* board = Board::Shared();
    SpriteManager* sprites = manager ? manager->GetSpriteManager() : nullptr;
    if (!board || !sprites) return;
    Pad pad = board->GetGameData()->drawnPad;
    SpriteCard* sprite = dynamic_cast<SpriteCard*>(sprites->AddInstance(ST_CARD));
    if (!sprite) return;
    sprite->SetPadImage(GetLargeSurface(pad));
    const TKEOPoint<int> from = board->GetBigButtonCardPos();
    const TKEOPoint<int> to = board->GetTruckSlotScreenPos(truck, board->GetNextFreeTruckSlot(truck));
    sprite->SetPos(from.x, from.y);
    sprite->MoveTo(to.x, to.y, FLIGHT_MS, 0, 0, 30);
    sprite->AutoScale(1.0, 0.6, FLIGHT_MS, 0);
    card = sprite;
}

void UIEventAIBigButton::Update() {
    if (!initialized) SetUp();
    if (SceneHost::GetGameTime() - begin < FLIGHT_MS) return;
    if (card) card->SetRemoveRequest(0);
    card = nullptr;
    SetZombie();
}

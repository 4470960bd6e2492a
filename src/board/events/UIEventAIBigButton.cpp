/*
 * Flies the draw button's card face to a truck button and ends itself when the time is up. The
 * first Update runs SetUp, which notes the game clock, makes the sprite and starts its movements;
 * later calls only check the clock. The layout is read during SetUp alone, so it must still exist
 * at the first Update.
 */
#include "board/events/UIEventAIBigButton.h"

#include "board/controls/BigButton.h"
#include "board/layout/BoardLayout.h"
#include "board/trucks/TruckButton.h"
#include "scene/SceneHost.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"
#include "scene/UIEventManager.h"

UIEventAIBigButton::UIEventAIBigButton(unsigned short truckIndex, const BoardLayout* boardLayout)
    : truck(truckIndex), layout(boardLayout), card(nullptr), begin(0) {}

UIEventAIBigButton::~UIEventAIBigButton() {
    if (card) card->SetRemoveRequest(0);
}

void UIEventAIBigButton::SetUp() {
    initialized = true;
    begin = SceneHost::SharedGameClock();
    SpriteManager* sprites = manager ? manager->GetSpriteManager() : nullptr;
    // The start time is already set here, so an event that can show nothing still ends after its
    // lifetime.
    if (!layout || !sprites) return;
    SpriteBase* sprite = sprites->AddInstance(ST_BASE);
    if (!sprite) return;
    // The card as the button shows it, gender mark and all.
    const BigButton* button = layout->bigButton;
    if (KEOSurface* face = button ? button->GetCardSurface() : nullptr) sprite->AddSurface(face);
    const std::vector<TruckButton*>& trucks = layout->truckButtons;
    // A truck without a button keeps the card where it is.
    const int truckY = truck < trucks.size() && trucks[truck] ? trucks[truck]->GetPosAbs().y - 11 : START_Y;
    const int truckX = truck < trucks.size() && trucks[truck] ? TRUCK_X : START_X;
    sprite->SetPos(START_X, START_Y);
    sprite->MoveTo(truckX, truckY, MOVE_END_MS, MOVE_DELAY_MS, 75, 0);
    // MoveTo is handed the end time of 800, while the turn and the shrinking get 800 - 200 = 600
    // beside the same delay.
    sprite->AutoRotate(0, 360, MOVE_END_MS - MOVE_DELAY_MS, MOVE_DELAY_MS);
    sprite->AutoScale(1.0, 0.7, MOVE_END_MS - MOVE_DELAY_MS, MOVE_DELAY_MS);
    PlaySound("SFX_02_Drop_Card");
    card = sprite;
}

void UIEventAIBigButton::Update() {
    if (!initialized) SetUp();
    if (SceneHost::SharedGameClock() - begin <= LIFETIME_MS) return;
    if (card) card->SetRemoveRequest(0);
    // Keeps the destructor from requesting the removal a second time.
    card = nullptr;
    SetZombie();
}

/*
 * Animates the icon of one pad from a truck slot to its place in a zoo or to the barn corner, then
 * retires itself. The first Update works out both end points through the shared board and creates
 * the sprite; later updates compare the game clock with the lifetime. The event never deletes the
 * sprite but requests its removal.
 */
#include "UIEventAITruckUnload.h"

#include "Board.h"
#include "GameData.h"
#include "ResHelperFuctions.h"
#include "SceneHost.h"
#include "SpriteCard.h"
#include "SpriteManager.h"
#include "UIEventManager.h"

const TKEOPoint<int> UIEventAITruckUnload::BARN_CORNER(50, 260);

UIEventAITruckUnload::UIEventAITruckUnload(unsigned short truckSlotID, short destEnclosure, unsigned short destSlot,
                                           bool startsOnTruck)
    : truckSlot(truckSlotID),
      enclosure(destEnclosure),
      slot(destSlot),
      fromTruck(startsOnTruck),
      icon(nullptr),
      begin(0) {}

UIEventAITruckUnload::~UIEventAITruckUnload() {
    if (icon) icon->SetRemoveRequest(0);
}

void UIEventAITruckUnload::SetUp() {
    // Marking the event as set up first means a failed setup is not repeated; the event then
    // passes its time without an icon.
    initialized = true;
    begin = SceneHost::GetGameTime();
    Board* board = Board::Shared();
    SpriteManager* sprites = manager ? manager->GetSpriteManager() : nullptr;
    if (!board || !sprites) return;
    GameData* data = board->GetGameData();
    // The pad is looked up on the selected truck, so that truck must still be selected, with the
    // pad in its slot, when the first update comes.
    if (data->selectedTruck < 0) return;
    Pad pad = data->GetPadFromTruck(static_cast<unsigned short>(data->selectedTruck), truckSlot);
    SpriteCard* sprite = dynamic_cast<SpriteCard*>(sprites->AddInstance(ST_CARD));
    if (!sprite) return;
    sprite->SetPadImage(GetMediumSurface(pad));
    // Without a truck on screen the icon starts where the taken truck's bar shows it.
    const TKEOPoint<int> from = fromTruck ? board->GetTruckSlotScreenPos(data->selectedTruck, truckSlot)
                                          : TKEOPoint<int>(175 + 45 * truckSlot, 4);
    // Only an animal or a stall has a place to fly to; anything else stays where it is.
    const bool placeable = pad.IsAnimal() || pad.IsMarketplace() || enclosure < 0;
    // A negative enclosure means the barn and is tested first, so a pad of whatever kind can go
    // there and the slot is not used.
    const TKEOPoint<int> to = enclosure < 0 ? BARN_CORNER
                              : placeable   ? board->GetZooTargetScreenPos(enclosure, slot, pad)
                                            : from;
    sprite->SetPos(from.x, from.y);
    sprite->MoveTo(to.x, to.y, MOVE_END_MS, MOVE_DELAY_MS, 35, 15);
    sprite->AutoRotate(0, 360, TURN_MS, MOVE_DELAY_MS);
    icon = sprite;
}

void UIEventAITruckUnload::Update() {
    if (!initialized) SetUp();
    // Time counts from the first update: at 1250 ms the event still lives, at 1251 it ends.
    if (SceneHost::GetGameTime() - begin <= LIFETIME_MS) return;
    if (icon) icon->SetRemoveRequest(0);
    icon = nullptr;
    SetZombie();
}

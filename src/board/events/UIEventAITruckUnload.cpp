/*
 * Flies the picture of one pad from the taken truck's bar to its place in the zoo, then ends
 * itself. The game data and the bar are read at the first Update, not at construction, so the
 * truck must still be selected and the pad still in its slot by then. Later Updates just wait for
 * the lifetime to pass.
 */
#include "board/events/UIEventAITruckUnload.h"

#include "rules/GameData.h"
#include "scene/SceneHost.h"
#include "board/trucks/SelectedTruck.h"
#include "scene/SpriteBase.h"
#include "scene/SpriteManager.h"
#include "scene/UIEventManager.h"
#include "board/zoo/ZooSlotPlace.h"

const TKEOPoint<int> UIEventAITruckUnload::BARN_CORNER(50, 260);
const TKEOPoint<int> UIEventAITruckUnload::FIRST_SLOT_OFFSET(43, 5);

UIEventAITruckUnload::UIEventAITruckUnload(unsigned short truckSlotID, short destEnclosure, unsigned short destSlot,
                                           bool disableBarSlot, SelectedTruck* takenTruckBar, GameData* gameData)
    : truckSlot(truckSlotID),
      enclosure(destEnclosure),
      slot(destSlot),
      disableSlot(disableBarSlot),
      bar(takenTruckBar),
      data(gameData),
      icon(nullptr),
      begin(0) {}

UIEventAITruckUnload::~UIEventAITruckUnload() {
    if (icon) icon->SetRemoveRequest(0);
}

void UIEventAITruckUnload::SetUp() {
    initialized = true;
    begin = SceneHost::SharedGameClock();
    SpriteManager* sprites = manager ? manager->GetSpriteManager() : nullptr;
    if (!bar || !data || !sprites) return;
    // Without a selected truck the index is negative, and the cast below would turn it into a
    // large slot number.
    if (data->selectedTruck < 0) return;
    const Pad pad = data->GetPadFromTruck(static_cast<unsigned short>(data->selectedTruck), truckSlot);
    SpriteBase* sprite = sprites->AddInstance(ST_BASE);
    if (!sprite) return;
    if (KEOSurface* picture = bar->GetSlotSurface(truckSlot)) sprite->AddSurface(picture);
    const TKEOPoint<int> corner = bar->GetPosAbs();
    // With the bar's corner at (100, 20), slot 2 takes off from x = 100 + 43 + 45 * 2 = 233 and y
    // = 20 + 5 = 25.
    const TKEOPoint<int> from(corner.x + FIRST_SLOT_OFFSET.x + SLOT_STEP_X * truckSlot, corner.y + FIRST_SLOT_OFFSET.y);
    // Only an animal or a stall has a place to fly to; anything else stays where it is.
    const bool placeable = pad.IsAnimal() || pad.IsMarketplace() || enclosure < 0;
    // The barn is decided first, so ZooTargetPlace is asked only for an enclosure index of 0 or
    // more.
    const TKEOPoint<int> to = enclosure < 0 ? BARN_CORNER
                              : placeable   ? ZooTargetPlace(data, enclosure, slot, pad)
                                            : from;
    sprite->SetPos(from.x, from.y);
    sprite->MoveTo(to.x, to.y, MOVE_END_MS, MOVE_DELAY_MS, 35, 15);
    sprite->AutoRotate(0, 360, TURN_MS, MOVE_DELAY_MS);
    // Comes after the slot's picture was fetched. If no sprite could be made, this is not reached
    // and the bar goes on showing the pad.
    if (disableSlot) bar->DisableSlot(truckSlot);
    icon = sprite;
}

void UIEventAITruckUnload::Update() {
    if (!initialized) SetUp();
    if (SceneHost::SharedGameClock() - begin <= LIFETIME_MS) return;
    if (icon) icon->SetRemoveRequest(0);
    icon = nullptr;
    SetZombie();
}

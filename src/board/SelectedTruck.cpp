/*
 * Draws the pads of the truck that the game data marks as selected, reading the data anew on each
 * draw and keeping no copy. A negative selectedTruck means there is none, and nothing is drawn.
 * NextSlotToPlace decides which slot gets the frame.
 */
#include "SelectedTruck.h"

#include "Board.h"
#include "GameData.h"
#include "KEOGraphics.h"
#include "MenuServices.h"
#include "ResHelperFuctions.h"

namespace {

const int SLOT_X[] = {43, 88, 133};
const int SLOT_Y = 5;

}  // namespace

SelectedTruck::SelectedTruck() : KEOWidget(ID) { Resize(136, 2, 207, 51); }

SelectedTruck::~SelectedTruck() {}

int SelectedTruck::NextSlotToPlace(const GameData& data) {
    if (data.selectedTruck < 0) return -1;
    // The lowest matching slot wins: with slot 0 empty and animals in 1 and 2 the result is 1.
    // Other kinds of pad are passed over, so -1 can come back while pads remain.
    for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
        const PAD_TYPE kind = data.GetPadFromTruck(static_cast<unsigned short>(data.selectedTruck), s).type;
        if (kind == PAD_TYPE_ANIMAL || kind == PAD_TYPE_MARKETPLACE) return s;
    }
    return -1;
}

void SelectedTruck::Draw(KEOGraphics* g) {
    Board* board = Board::Shared();
    GameData* data = board ? board->GetGameData() : nullptr;
    if (!data || data->selectedTruck < 0) return;
    const Truck* truck = data->GetTruck(data->selectedTruck);
    if (!truck || truck->IsEmpty()) return;
    g->DrawImage(MenuServices::Image("big_wagon1"), 0, 0);
    const int next = NextSlotToPlace(*data);
    for (unsigned short s = 0; s < Truck::SLOT_COUNT; ++s) {
        Pad pad = data->GetPadFromTruck(static_cast<unsigned short>(data->selectedTruck), s);
        if (pad.type == PAD_TYPE_NONE) continue;
        g->DrawImage(GetMediumSurface(pad), SLOT_X[s], SLOT_Y);
        // When next is -1 no slot matches and no frame appears.
        if (s == next) g->DrawImage(MenuServices::Image("icon_selected"), SLOT_X[s] - 4, SLOT_Y - 4);
    }
}

#include "board/moves/TruckPadDrag.h"

#include "board/seat/BoardGates.h"
#include "board/controls/ControlsHost.h"
#include "board/trucks/DropTargets.h"
#include "board/trucks/SelectedTruck.h"
#include "board/zoo/ZooPager.h"
#include "rules/GameData.h"
#include "scene/SceneHost.h"
#include "tutorial/TutorialManager.h"

TruckPadDrag::TruckPadDrag(const BoardGates& boardGates, GameData& gameData, SelectedTruck& selectedTruck,
                           DropTargets& dropTargets, ZooPager& zooPages, ControlsHost& boardControls,
                           SceneHost& sceneHost)
    : gates(boardGates),
      data(gameData),
      bar(selectedTruck),
      targets(dropTargets),
      pages(zooPages),
      controls(boardControls),
      host(sceneHost) {}

void TruckPadDrag::Install() {
    bar.SetPickUpCallback([this](unsigned dragId) { Started(dragId); });
}

void TruckPadDrag::Started(unsigned dragId) {
    const int slot = SelectedTruck::SlotOfDragID(dragId, data.selectedTruck);
    if (slot < 0) return;
    data.selectedTruckSlot = static_cast<int16_t>(slot);
    bar.SetDraggingSlotID(slot);
    if (pages.GetViewedZoo() != data.currentPlayer) pages.ViewZoo(data.currentPlayer, false);
    // The drag goes on either way; the barn alone may take the pad.
    if (!targets.ShowAvailableEnclosures(data.GetSelectedPadFromTruck())) OfferBarnExplanation();
}

// The first time on this device that a pad picked up fits no enclosure, the barn is explained.
void TruckPadDrag::OfferBarnExplanation() {
    TutorialManager* manager = gates.Manager();
    if (manager && manager->StartBarnExplanationIfDue(host.GetGameSetup())) controls.UpdateGameUI();
}

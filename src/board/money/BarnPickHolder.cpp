#include "board/money/BarnPickHolder.h"

#include "board/layout/BoardLayout.h"
#include "board/money/BarnPickButton.h"
#include "core/KEOMemory.h"
#include "ui/KEOWidgetButton.h"

#include <utility>

BarnPickHolder::BarnPickHolder(KEOWidget& parentWidget, KEOButtonListener& buttons, BoardLayout& boardLayout,
                               std::function<void()> onDragStarted)
    : parent(parentWidget),
      listener(buttons),
      layout(boardLayout),
      dragStarted(std::move(onDragStarted)),
      pick(nullptr),
      dragged(false) {}

void BarnPickHolder::Show(const Pad& pad, int ownerCharacter) {
    if (!pick) {
        pick = KEONEW BarnPickButton(&listener);
        pick->SetDragStarted([this] {
            dragged = true;
            if (dragStarted) dragStarted();
        });
        parent.AddWidget(pick);
    }
    // A new pad waits on the pick until the player takes it up.
    dragged = false;
    pick->SetPad(pad);
    pick->SetPlayerCharacterID(static_cast<CHARACTER>(ownerCharacter));
    CoverPauseButton(true);
}

void BarnPickHolder::Remove() {
    if (!pick) return;
    pick->RemovePad();
    pick->StartRemove();
    pick = nullptr;
    dragged = false;
    CoverPauseButton(false);
}

bool BarnPickHolder::Ready() const { return pick && !pick->IsRemoving(); }

// The card lies over the pause button: a touch on the card must not pause the game, nor keep
// the drag of the pad from starting.
void BarnPickHolder::CoverPauseButton(bool covered) {
    if (layout.pauseButton) layout.pauseButton->SetDisabled(covered);
}

#ifndef BARNPICKHOLDER_H
#define BARNPICKHOLDER_H

#include <functional>

#include "rules/Pad.h"

class BarnPickButton;
class BoardLayout;
class KEOButtonListener;
class KEOWidget;

// The one barn pick that a buy or a move shows while its pad waits to be dragged onto an
// enclosure. The pick lives in the board's widget tree, which deletes it once it has slid away;
// the holder only points to it while it is shown.
class BarnPickHolder {
public:
    // The pick becomes a child of parent, its close button reports to listener, and the drag of
    // its pad calls dragStarted.
    BarnPickHolder(KEOWidget& parent, KEOButtonListener& listener, BoardLayout& layout,
                   std::function<void()> dragStarted);

    // A pick already shown is reused: only its pad and portrait change.
    void Show(const Pad& pad, int ownerCharacter);
    // The shown pick slides away; nothing when none is shown.
    void Remove();
    BarnPickButton* Get() const { return pick; }
    // Shown and not yet on its way out.
    bool Ready() const;
    // The pad has been taken up from the pick since it was shown: only from then on are the
    // fields that take it lit, and they stay lit when it is let go elsewhere.
    bool WasDragged() const { return pick && dragged; }

private:
    void CoverPauseButton(bool covered);

    KEOWidget& parent;
    KEOButtonListener& listener;
    BoardLayout& layout;
    std::function<void()> dragStarted;
    BarnPickButton* pick;
    bool dragged;
};

#endif

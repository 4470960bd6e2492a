#ifndef BARNPICKBUTTON_H
#define BARNPICKBUTTON_H

#include <functional>
#include <utility>

#include "ui/KEOWidget.h"
#include "rules/Pad.h"
#include "core/TKEORect.h"
#include "rules/Player.h"

class KEOButtonListener;
class KEOGraphics;

// The floating card of a pad taken out of a barn by a buy or a move: the pad with its owner's
// portrait and a close button. It rests at the bottom of the screen until the pad is placed; the
// pad is dragged from it onto an enclosure field.
class BarnPickButton : public KEOWidget {
public:
    static constexpr unsigned ID = 103;
    static constexpr unsigned ID_CLOSE = 105;
    // The id of the dragged pad, as the board's drop targets know it.
    static constexpr unsigned short OBJECT_ID = 517;
    // The finger must land here to drag the pad: over its picture, relative to the card's x.
    static constexpr int PICK_OFFSET_X = 60;
    static constexpr int PICK_Y = 249;
    static constexpr int PICK_SIZE = 50;
    static constexpr int REST_X = 155;
    static constexpr int REST_Y = 224;
    static constexpr int WIDTH = 128;
    static constexpr int HEIGHT = 96;

    // A new card starts below the screen and rises into its resting place.
    explicit BarnPickButton(KEOButtonListener* listener);
    ~BarnPickButton() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;

    // Shows the pad and makes it draggable.
    void SetPad(const Pad& value);
    // Nothing is shown or can be dragged any more.
    void RemovePad();
    const Pad& GetPad() const { return pad; }
    void SetPlayerCharacterID(CHARACTER value) { character = value; }
    CHARACTER GetPlayerCharacterID() const { return character; }
    // Slides below the screen and leaves the widget tree with its close button.
    void StartRemove();
    bool IsRemoving() const { return removing; }
    // The screen rectangle a drag must start in; empty while no pad is held.
    TKEORect<int> GetPickRect() const;

    // Called when a drag of the pad begins; set before the pad.
    void SetDragStarted(std::function<void()> callback) { dragStarted = std::move(callback); }

private:
    void FollowPickRect();

    Pad pad;
    CHARACTER character;
    std::function<void()> dragStarted;
    bool removing;
    // When the leaving pick is removed, on the game clock.
    unsigned removeAt;
};

#endif

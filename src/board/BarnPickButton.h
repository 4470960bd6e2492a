#ifndef BARNPICKBUTTON_H
#define BARNPICKBUTTON_H

#include "KEOWidget.h"
#include "Pad.h"
#include "Player.h"

class KEOButtonListener;
class KEOGraphics;

// The floating card of a pad taken out of a barn by a buy or a move: the pad with its owner's
// portrait and a close button. It rests at the bottom of the screen until the pad is placed.
class BarnPickButton : public KEOWidget {
public:
    static constexpr unsigned ID = 103;
    static constexpr unsigned ID_CLOSE = 105;
    static constexpr int REST_X = 155;
    static constexpr int REST_Y = 224;
    static constexpr int WIDTH = 128;
    static constexpr int HEIGHT = 96;

    explicit BarnPickButton(KEOButtonListener* listener);
    ~BarnPickButton() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;

    void SetPad(const Pad& value) { pad = value; }
    void RemovePad() { pad = Pad(); }
    const Pad& GetPad() const { return pad; }
    void SetPlayerCharacterID(CHARACTER value) { character = value; }
    CHARACTER GetPlayerCharacterID() const { return character; }
    // Slides below the screen and leaves the widget tree with its close button.
    void StartRemove();

private:
    Pad pad;
    CHARACTER character;
    bool removing;
};

#endif

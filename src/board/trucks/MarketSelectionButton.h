#ifndef MARKETSELECTIONBUTTON_H
#define MARKETSELECTIONBUTTON_H

#include <string>

#include "ui/KEOWidgetButton.h"

class Enclosure;
class GameData;
class KEOSurface;

// A drop target over the stall place of one enclosure of the zoo shown (enclosure = id - 36),
// offered while a dragged stall may go there; a mark on every free stall slot, and a hover look
// while a truck pad is over it. The money actions use it as a selection button.
class MarketSelectionButton : public KEOWidgetButton {
public:
    static const unsigned FIRST_ID = 36;

    // The button takes the size of its picture and shows the current player's enclosure of the data.
    MarketSelectionButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x, int y,
                          GameData* data = nullptr);
    ~MarketSelectionButton() override;

    void OnDragEnter(unsigned objectId) override;
    void OnDragLeave(unsigned objectId) override;
    void Draw(KEOGraphics* g) override;

    void SetMouseOverImage(KEOSurface* image) { mouseOverImage = image; }
    void SetSelectedImage(KEOSurface* image) { selectedImage = image; }
    void SetButtonImage(KEOSurface* image) { imageNormal = image; }
    void SetSelected(bool value) { selected = value; }
    KEOSurface* GetMouseOverImage() const { return mouseOverImage; }
    bool IsSelected() const { return selected; }

private:
    Enclosure* ShownEnclosure() const;

    KEOSurface* selectedImage;
    KEOSurface* mouseOverImage;
    bool selected;
    GameData* data;
};

#endif

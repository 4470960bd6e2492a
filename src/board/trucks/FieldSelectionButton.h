#ifndef FIELDSELECTIONBUTTON_H
#define FIELDSELECTIONBUTTON_H

#include <string>

#include "ui/KEOWidgetButton.h"

class DropTargets;
class Enclosure;
class GameData;
class KEOSurface;

// A drop target over one enclosure of the zoo shown (enclosure = id - 25), offered while a
// dragged pad may go there. While a pad hovers over it, it shows its hover look, a mark on every
// free animal slot and a stronger mark on the free slot nearest the finger, which it reports to
// the drop targets as the slot a drop asks for. The money actions use it as a selection button with a
// selected look of their own.
class FieldSelectionButton : public KEOWidgetButton {
public:
    static const unsigned FIRST_ID = 25;

    // The button takes the size of its picture; it shows the current player's enclosure of the data
    // and tells the drop targets the slot nearest the finger.
    FieldSelectionButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x, int y,
                         GameData* data = nullptr, DropTargets* targets = nullptr);
    ~FieldSelectionButton() override;

    void OnDragEnter(unsigned objectId) override;
    void OnDragLeave(unsigned objectId) override;
    void OnDragMove(unsigned objectId, const TKEOPoint<int>& local) override;
    void Draw(KEOGraphics* g) override;

    void SetMouseOverImage(KEOSurface* image) { mouseOverImage = image; }
    void SetSelectedImage(KEOSurface* image) { selectedImage = image; }
    void SetButtonImage(KEOSurface* image) { imageNormal = image; }
    void SetSelected(bool value) { selected = value; }
    void SetSlotsDrawEnabled(bool value) { slotsDrawEnabled = value; }
    bool IsSlotsDrawEnabled() const { return slotsDrawEnabled; }
    KEOSurface* GetMouseOverImage() const { return mouseOverImage; }
    bool IsSelected() const { return selected; }
    // The free animal slot nearest the finger, -1 for none.
    int GetHoveredSlot() const { return hoveredSlot; }

    // The free animal slot of the enclosure nearest the point (in the field's coordinates, the
    // field standing at fieldX, fieldY on the page); ties keep the lower slot. -1 when none is free.
    static int NearestFreeSlot(const Enclosure& enclosure, int fieldX, int fieldY, const TKEOPoint<int>& point);
    // The hover look of the enclosure field with that id.
    static const char* HoverImageName(unsigned id);

private:
    // The current player's enclosure under this field; null outside a match.
    Enclosure* ShownEnclosure() const;

    KEOSurface* selectedImage;
    KEOSurface* mouseOverImage;
    bool selected;
    bool slotsDrawEnabled;
    int hoveredSlot;
    GameData* data;
    DropTargets* targets;
};

#endif

#ifndef WIDGETZOO_H
#define WIDGETZOO_H

#include <vector>

#include "KEOButtonListener.h"
#include "KEOWidget.h"
#include "Pad.h"

class BarnButton;
class KEOGraphics;
class SpriteBase;
class SpriteManager;
class ZooData;

// One player's zoo page, 480 x 320: the zoo background, the extra enclosure once bought, a mark
// under every animal slot, the animals and stalls as sprites of the page's own sprite manager,
// and the barn button with the first pads of the barn.
class WidgetZoo : public KEOWidget, public KEOButtonListener {
public:
    // Animal sprites stand this far up and left of their slot, stalls a little less.
    static const int ANIMAL_OFFSET_X = 19;
    static const int ANIMAL_OFFSET_Y = 17;
    static const int STALL_OFFSET_X = 12;
    static const int STALL_OFFSET_Y = 22;

    WidgetZoo();
    // Deletes the sprite manager with the sprites; the barn button goes with the widget tree.
    ~WidgetZoo() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    bool ButtonPress(unsigned id) override;

    void SetPlayerID(unsigned short player) { playerID = player; }
    int GetPlayerID() const { return playerID; }
    void SetZoo(ZooData* value) { zoo = value; }
    ZooData* GetZoo() const { return zoo; }
    void SetViewed(bool value) { viewed = value; }
    bool IsViewed() const { return viewed; }

    // Brings the sprites and the barn icons in line with the zoo: a sprite for every animal and
    // stall, made anew only where a slot's content changed.
    void SyncWithZoo();
    SpriteManager* GetSpriteManager() const { return spriteManager; }
    BarnButton* GetBarnButton() const { return barnButton; }
    // How many animal and stall sprites the page shows.
    size_t GetShownCount() const;
    // The extra enclosure was just bought: its picture and slot marks stay away for the delay,
    // then the picture fades in, and its sound plays when it stands.
    void DoExtraEnclosureUnlock(unsigned delayMs);
    bool IsExtraEnclosureFading() const { return extraFadeRunning; }
    float GetExtraEnclosureOpacity() const { return extraFadeOpacity; }
    // Game time at which the picture starts to fade in.
    unsigned GetExtraEnclosureFadeStart() const { return extraFadeStart; }
    static const unsigned EXTRA_FADE_MS = 500;

    // The sprite shown for an animal slot (or a stall slot) until the next sync, with the pad it
    // shows; null for an empty or unknown slot.
    SpriteBase* GetShownSprite(int enclosure, short slot, bool stall, Pad* shownPad = nullptr) const;

private:
    struct ShownPad {
        Pad pad;
        SpriteBase* sprite;
    };
    void SyncSlot(ShownPad& shown, const Pad* pad, bool used, int x, int y, bool stall);

    SpriteManager* spriteManager;
    ZooData* zoo;
    bool viewed;
    BarnButton* barnButton;
    int playerID;
    bool extraFadeRunning;
    unsigned extraFadeStart;
    float extraFadeOpacity;
    // One entry per animal slot and per stall slot of the four enclosures, in zoo order.
    std::vector<ShownPad> shown;
};

#endif

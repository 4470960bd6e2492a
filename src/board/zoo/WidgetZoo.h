#ifndef WIDGETZOO_H
#define WIDGETZOO_H

#include <memory>
#include <vector>

#include "ui/KEOButtonListener.h"
#include "ui/KEOWidget.h"
#include "rules/Pad.h"

class BarnButton;
class BoardGates;
class KEOGraphics;
class SceneHost;
class SpriteBase;
class SpriteManager;
class ZooData;
class ZooPageHost;

// One player's zoo page, 480 x 320: the zoo background, the extra enclosure once bought, a mark
// under every animal slot, the animals and stalls as sprites of the page's own sprite manager,
// and the barn button with the first pads of the barn.
class WidgetZoo : public KEOWidget, public KEOButtonListener {
public:
    // Animal sprites stand this far up and left of their slot, stalls a little further.
    static const int ANIMAL_OFFSET_X = 19;
    static const int ANIMAL_OFFSET_Y = 17;
    static const int STALL_OFFSET_X = 20;
    static const int STALL_OFFSET_Y = 20;
    static const unsigned BARN_BUTTON_ID = 2;
    // The bought extra enclosure fades in over this long, after the delay its purchase shows.
    static const unsigned EXTRA_FADE_MS = 500;
    static const unsigned EXTRA_FADE_DELAY_MS = 2500;

    // The host tells whether the barn button may open the barn, the gates whether a tutorial step
    // takes the tap instead; a page without gates knows no tutorial. The screen plays the page's
    // effects and opens its barn; without one it is silent and the barn stays shut.
    explicit WidgetZoo(ZooPageHost* host = nullptr, const BoardGates* gates = nullptr, SceneHost* screen = nullptr);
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
    // stall, made anew only where a slot's content changed. What arrives after the first sync
    // is a placement and is heard: an animal calls once shown, a stall and a barn pad land with
    // their sounds. A bought extra enclosure starts its fade-in.
    void SyncWithZoo();
    // The extra enclosure fades in, starting delay milliseconds of game time from now.
    void DoExtraEnclosureUnlock(unsigned delay);
    bool IsExtraEnclosureUnlocked() const { return extraUnlocked; }
    bool IsExtraEnclosureFading() const { return fadeRunning; }
    float GetExtraEnclosureOpacity() const { return fadeOpacity; }
    SpriteManager* GetSpriteManager() const { return spriteManager.get(); }
    // The sprite shown for an animal slot (or a stall slot) until the next sync, with the pad it
    // shows; null for an empty or unknown slot.
    SpriteBase* GetShownSprite(int enclosure, short slot, bool stall, Pad* shownPad = nullptr) const;
    BarnButton* GetBarnButton() const { return barnButton; }
    // The next sprite made for that animal slot stays hidden for this long: a young animal
    // appears once its parents' hearts are over.
    void DelayNextSprite(short enclosure, short slot, unsigned delayMs);
    // How many animal and stall sprites the page shows.
    size_t GetShownCount() const;

private:
    struct ShownPad {
        Pad pad;
        SpriteBase* sprite;
    };
    struct SlotPlace {
        int x;
        int y;
        int slotID;
        short enclosure;
        short slot;
        bool stall;
    };
    void SyncSlot(ShownPad& shown, const Pad* pad, bool used, const SlotPlace& place);
    SpriteBase* MakeSprite(const Pad& pad, const SlotPlace& place);
    void UpdateExtraEnclosureFade();
    // Whether the enclosure's animals and marks are shown: the extra one only once it has faded in.
    bool IsShown(int enclosure) const;

    ZooPageHost* host;
    const BoardGates* gates;
    SceneHost* screen;
    std::unique_ptr<SpriteManager> spriteManager;
    ZooData* zoo;
    bool viewed;
    BarnButton* barnButton;
    int playerID;
    // One entry per animal slot and per stall slot of the four enclosures, in zoo order.
    std::vector<ShownPad> shown;
    bool synced;
    unsigned shownBarnPads;
    // The animal slot whose next sprite is held back, and for how long; -1 for none.
    short delayedEnclosure;
    short delayedSlot;
    unsigned delayedMs;
    bool fadeRunning;
    unsigned fadeStart;
    float fadeOpacity;
    bool extraUnlocked;
};

#endif

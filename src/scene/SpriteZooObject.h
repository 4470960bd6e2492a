#ifndef SPRITEZOOOBJECT_H
#define SPRITEZOOOBJECT_H

#include <string>

#include "rules/Pad.h"
#include "scene/SpriteBase.h"

class SceneHost;

// The sprite of one pad standing in a zoo: an animal, grown or young, that loops its idle
// animation and every few seconds plays one of its other animations, now and then with the
// species' call; or a market stall that shows its still image.
class SpriteZooObject : public SpriteBase {
public:
    SpriteZooObject();
    ~SpriteZooObject() override;

    void Update() override;

    // Appends the species' animations (index 0 the idle one); called once, before PlayAnimation.
    void SetAnimalType(ANIMAL_TYPE type, bool young);
    void SetAnimalGender(ANIMAL_GENDER gender) { animalGender = gender; }
    void SetMarketplaceType(MARKETPLACE_TYPE kind);
    // The host whose sound player plays the calls; not owned. Until one is set, the animal is mute.
    void SetHost(SceneHost* owner) { host = owner; }
    // The next visible random animation plays both of the species' calls.
    void RaisePlayCreateSfx() { playCreateSfx = true; }

    ANIMAL_TYPE GetAnimalType() const { return animalType; }
    ANIMAL_GENDER GetAnimalGender() const { return animalGender; }
    bool IsChild() const { return child; }
    MARKETPLACE_TYPE GetMarketplaceType() const { return marketplaceType; }
    unsigned GetNextAnimationTime() const { return nextAnimationTime; }
    bool GetPlayCreateSfx() const { return playCreateSfx; }

    // The call that goes with a random animation of a species: index 1 or 2; empty otherwise.
    static std::string GetCallName(ANIMAL_TYPE type, int animationIndex);
    // The animation resource id of a species, grown or young, by index (0 idle, then anim1...).
    static std::string GetAnimationName(ANIMAL_TYPE type, bool young, int animationIndex);

protected:
    // Plays one call through the host's sound player.
    virtual void PlayCall(const std::string& soundId);

private:
    void StartRandomAnimation();
    void PlayCalls(int animationIndex);

    ANIMAL_TYPE animalType;
    ANIMAL_GENDER animalGender;
    bool child;
    MARKETPLACE_TYPE marketplaceType;
    unsigned nextAnimationTime;
    bool playCreateSfx;
    SceneHost* host = nullptr;
};

#endif

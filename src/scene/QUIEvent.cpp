/*
 * Carries an event from joining its manager to its end. Sprites are made either at construction or
 * on joining, and ending hands the chained successor to the manager before the callback runs. An
 * event owns its successor until that handover.
 */
#include "scene/QUIEvent.h"

#include "scene/SceneHost.h"
#include "scene/UIEventManager.h"

QUIEvent::QUIEvent()
    : zombie(false),
      initialized(false),
      ignoreActive(false),
      startTime(0),
      endedCallback(nullptr),
      active(true),
      id(0),
      nextEvent(nullptr),
      manager(nullptr),
      spritesOnJoin(false) {}

QUIEvent::~QUIEvent() { delete nextEvent; }

void QUIEvent::DrawBeforeSprites(KEOGraphics*) {}

void QUIEvent::DrawAfterSprites(KEOGraphics*) {}

void QUIEvent::Cancel() {}

// The manager is stored first so that MakeSprites and Joined can already use it; null only
// detaches the event.
void QUIEvent::SetManager(UIEventManager* value) {
    manager = value;
    if (!manager) return;
    if (spritesOnJoin) {
        // Cleared so that joining again does not make the sprites twice.
        spritesOnJoin = false;
        MakeSprites(manager->GetSpriteManager());
    }
    Joined();
}

// When called from a constructor, the virtual MakeSprites resolves to the class being constructed,
// not to an override in a class derived from it.
void QUIEvent::MakeSpritesIn(SpriteManager* given) {
    if (given)
        MakeSprites(given);
    else
        spritesOnJoin = true;
}

void QUIEvent::PlaySound(const std::string& soundId) const {
    if (manager) manager->GetHost().PlaySound(soundId);
}

void QUIEvent::SetNextEvent(QUIEvent* next) {
    // Setting the same successor again must not delete it.
    if (nextEvent != next) delete nextEvent;
    nextEvent = next;
}

void QUIEvent::SetZombie() {
    if (zombie) return;
    if (nextEvent) {
        // Once started the successor belongs to the manager; an event that runs in none keeps it.
        if (manager) {
            QUIEvent* next = nextEvent;
            // The link is cleared before the handover, or the destructor would delete an event the
            // manager now owns.
            nextEvent = nullptr;
            manager->AddEvent(next);
            next->SetActive(true);
        }
    }
    // Not a zombie yet, so the callback can still find the event by its id.
    if (endedCallback) endedCallback(static_cast<unsigned int>(id));
    zombie = true;
}

// Values off the screen land 10 pixels inside the edge: -5 becomes 10 and 321 becomes 310, while 3
// stays 3.
int QUIEvent::ClampYToScreen(int y) {
    if (y < 0) return 10;
    if (y > 320) return 310;
    return y;
}

double QUIEvent::ClampFloat(double value, double low, double high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

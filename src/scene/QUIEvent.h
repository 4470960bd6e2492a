#ifndef QUIEVENT_H
#define QUIEVENT_H

#include <functional>
#include <string>
#include <utility>

class KEOGraphics;
class SpriteManager;
class UIEventManager;

// The base of every event animation: something that lives for a while, updates once per frame,
// draws before or after the event sprites and then ends (becomes a zombie), which starts its
// chained successor and calls its end callback. The event manager deletes it afterwards.
class QUIEvent {
public:
    typedef std::function<void(unsigned int eventId)> EndedCallback;

    QUIEvent();
    // Deletes a chained successor that never started.
    virtual ~QUIEvent();

    QUIEvent(const QUIEvent&) = delete;
    QUIEvent& operator=(const QUIEvent&) = delete;

    virtual void DrawBeforeSprites(KEOGraphics* g);
    virtual void DrawAfterSprites(KEOGraphics* g);
    virtual void Update() = 0;
    virtual void Cancel();
    virtual void SetActive(bool value) { active = value; }

    bool IsActive() const { return active; }
    bool IsZombie() const { return zombie; }
    bool IsInitialized() const { return initialized; }
    void SetID(int value) { id = value; }
    int GetID() const { return id; }
    const std::string& GetEventName() const { return eventName; }
    void SetEventName(std::string name) { eventName = name; }
    bool IsIgnoreActive() const { return ignoreActive; }
    void SetIgnoreActive(bool value) { ignoreActive = value; }
    void SetStartTime(int value) { startTime = value; }
    int GetStartTime() const { return startTime; }
    void SetEventEndedCallback(EndedCallback callback) { endedCallback = std::move(callback); }
    // Replaces (and deletes) an earlier successor; chain before the event is added.
    void SetNextEvent(QUIEvent* next);
    QUIEvent* GetNextEvent() const { return nextEvent; }
    // Ends the event: the successor joins the manager, then the callback runs, then the flag is set.
    void SetZombie();

    // The manager that runs the event; set when it is added, which lets the event know it joined.
    void SetManager(UIEventManager* value);
    UIEventManager* GetManager() const { return manager; }

    static int ClampYToScreen(int y);
    static double ClampFloat(double value, double low, double high);

protected:
    // Once the event has joined its manager (which it knows by now).
    virtual void Joined() {}
    // For an event that shows sprites, called by its constructor: they are made now in the sprites
    // it was handed, or, when it was handed none, in those of the manager it joins, as it joins.
    void MakeSpritesIn(SpriteManager* given);
    // Makes the event's sprites in those; runs at most once.
    virtual void MakeSprites(SpriteManager*) {}
    // Through the host of the manager that runs the event; silent while it runs in none.
    void PlaySound(const std::string& soundId) const;

    bool zombie;
    bool initialized;
    bool ignoreActive;
    int startTime;
    EndedCallback endedCallback;
    bool active;
    int id;
    QUIEvent* nextEvent;
    std::string eventName;
    UIEventManager* manager;

private:
    // Made without sprites: they are made as the event joins its manager.
    bool spritesOnJoin;
};

#endif

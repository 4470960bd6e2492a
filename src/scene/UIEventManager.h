#ifndef UIEVENTMANAGER_H
#define UIEVENTMANAGER_H

#include <string>
#include <vector>

class KEOGraphics;
class QUIEvent;
class SceneHost;
class SpriteManager;

// Runs the event animations in parallel: starts delayed ones when they are due, updates and
// draws the running ones, and deletes those that ended. It owns every event added to it and the
// sprite manager in which events make their moving pictures. All times are game time.
class UIEventManager {
public:
    // The host of the screens whose events run here; the events play their sounds through it.
    explicit UIEventManager(SceneHost& host);
    // Deletes every event (without ending them) and then the sprites.
    ~UIEventManager();

    UIEventManager(const UIEventManager&) = delete;
    UIEventManager& operator=(const UIEventManager&) = delete;

    // Takes ownership and returns the event's new id (ids count from 1 and are never reused).
    int AddEvent(QUIEvent* e);
    // A delay above 0 keeps the event waiting until the game time has passed it.
    int AddEvent(QUIEvent* e, int delayMs);
    void UpdateUIEvents();
    void Draw(KEOGraphics* g);
    // Null when there is no such event or it has ended.
    QUIEvent* GetEvent(int id);
    QUIEvent* GetEvent(std::string name);
    bool KillEvent(int id);
    bool CancelEvent(int id);
    // Whether a running event holds the match back.
    bool IsUIEventActive();
    void ClearUIEvents();
    // Deletes every event, running and waiting, without callbacks and without starting chains.
    void DeleteAllUIEvents();
    SpriteManager* GetSpriteManager() const { return spriteManager; }
    SceneHost& GetHost() const { return host; }

    size_t GetActiveCount() const { return activeEvents.size(); }
    // The running events, then those still waiting for their delay, each in the order added.
    std::vector<QUIEvent*> GetEvents() const;
    size_t GetDelayedCount() const { return delayedEvents.size(); }

private:
    QUIEvent* FindEvent(bool (*matches)(const QUIEvent*, const void*), const void* key);
    void RemoveZombieEvents();
    void UpdateDelayedEvents();

    std::vector<QUIEvent*> activeEvents;
    std::vector<QUIEvent*> delayedEvents;
    SceneHost& host;
    SpriteManager* spriteManager;
    int lastID;
};

#endif

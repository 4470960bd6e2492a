#include "scene/UIEventManager.h"

#include "core/KEOMemory.h"
#include "scene/ParticleEngine.h"
#include "scene/QUIEvent.h"
#include "scene/SceneHost.h"
#include "scene/SpriteManager.h"

UIEventManager::UIEventManager(SceneHost& host) : host(host), spriteManager(KEONEW SpriteManager()), lastID(0) {}

// Ending the events here would run callbacks into a game that is being torn down. The events go
// before the sprite manager because their destructors ask their sprites to be removed.
UIEventManager::~UIEventManager() {
    DeleteAllUIEvents();
    delete spriteManager;
    spriteManager = nullptr;
}

int UIEventManager::AddEvent(QUIEvent* e) {
    if (!e) return -1;
    // Joining may add events of the event's own, which take later ids.
    const int id = ++lastID;
    e->SetID(id);
    e->SetManager(this);
    activeEvents.push_back(e);
    return id;
}

int UIEventManager::AddEvent(QUIEvent* e, int delayMs) {
    if (delayMs <= 0) return AddEvent(e);
    if (!e) return -1;
    const int id = ++lastID;
    e->SetID(id);
    e->SetManager(this);
    e->SetStartTime(static_cast<int>(SceneHost::SharedGameClock()) + delayMs);
    delayedEvents.push_back(e);
    return id;
}

void UIEventManager::UpdateUIEvents() {
    ParticleEngine::getInstance()->update();
    if (spriteManager) spriteManager->Update();
    bool zombieSeen = false;
    // By index, reading the size anew: events started during the pass run in the same pass.
    for (size_t i = 0; i < activeEvents.size(); ++i) {
        QUIEvent* e = activeEvents[i];
        if (!e->IsActive()) continue;
        e->Update();
        if (e->IsZombie()) zombieSeen = true;
    }
    if (zombieSeen) RemoveZombieEvents();
    UpdateDelayedEvents();
}

// The zombies leave the list before any of them is deleted: their destructors may look events
// up or kill them.
void UIEventManager::RemoveZombieEvents() {
    std::vector<QUIEvent*> survivors;
    std::vector<QUIEvent*> zombies;
    for (QUIEvent* e : activeEvents) (e->IsZombie() ? zombies : survivors).push_back(e);
    activeEvents.swap(survivors);
    for (QUIEvent* e : zombies) delete e;
}

void UIEventManager::UpdateDelayedEvents() {
    int now = static_cast<int>(SceneHost::SharedGameClock());
    std::vector<QUIEvent*> waiting;
    std::vector<QUIEvent*> due;
    for (QUIEvent* e : delayedEvents) (e->GetStartTime() < now ? due : waiting).push_back(e);
    if (due.empty()) return;
    delayedEvents.swap(waiting);
    activeEvents.insert(activeEvents.end(), due.begin(), due.end());
}

void UIEventManager::Draw(KEOGraphics* g) {
    ParticleEngine::getInstance()->Draw(g);
    // By index: an event may end, and start its successor, while it draws.
    for (size_t i = 0; i < activeEvents.size(); ++i) {
        if (activeEvents[i]->IsActive()) activeEvents[i]->DrawBeforeSprites(g);
    }
    if (spriteManager) spriteManager->Draw(g);
    for (size_t i = 0; i < activeEvents.size(); ++i) {
        if (activeEvents[i]->IsActive()) activeEvents[i]->DrawAfterSprites(g);
    }
}

QUIEvent* UIEventManager::FindEvent(bool (*matches)(const QUIEvent*, const void*), const void* key) {
    for (std::vector<QUIEvent*>* list : {&activeEvents, &delayedEvents}) {
        for (size_t i = 0; i < list->size(); ++i) {
            QUIEvent* e = (*list)[i];
            if (matches(e, key)) return e->IsZombie() ? nullptr : e;
        }
    }
    return nullptr;
}

QUIEvent* UIEventManager::GetEvent(int id) {
    return FindEvent([](const QUIEvent* e, const void* key) { return e->GetID() == *static_cast<const int*>(key); },
                     &id);
}

QUIEvent* UIEventManager::GetEvent(std::string name) {
    return FindEvent(
        [](const QUIEvent* e, const void* key) { return e->GetEventName() == *static_cast<const std::string*>(key); },
        &name);
}

bool UIEventManager::KillEvent(int id) {
    QUIEvent* e = GetEvent(id);
    if (!e) return false;
    e->SetZombie();
    return true;
}

bool UIEventManager::CancelEvent(int id) {
    QUIEvent* e = GetEvent(id);
    if (!e) return false;
    e->Cancel();
    return true;
}

bool UIEventManager::IsUIEventActive() {
    for (QUIEvent* e : activeEvents) {
        if (e->IsActive() && !e->IsIgnoreActive()) return true;
    }
    return false;
}

void UIEventManager::ClearUIEvents() {
    for (size_t i = 0; i < activeEvents.size(); ++i) KillEvent(activeEvents[i]->GetID());
}

// Each event is out of the lists before it is deleted, and destructors that add or kill events
// are followed until nothing is left.
void UIEventManager::DeleteAllUIEvents() {
    while (!activeEvents.empty() || !delayedEvents.empty()) {
        std::vector<QUIEvent*> doomed;
        doomed.swap(activeEvents);
        doomed.insert(doomed.end(), delayedEvents.begin(), delayedEvents.end());
        delayedEvents.clear();
        for (QUIEvent* e : doomed) delete e;
    }
}

std::vector<QUIEvent*> UIEventManager::GetEvents() const {
    std::vector<QUIEvent*> all(activeEvents);
    all.insert(all.end(), delayedEvents.begin(), delayedEvents.end());
    return all;
}

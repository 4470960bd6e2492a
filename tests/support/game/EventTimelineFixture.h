#ifndef EVENTTIMELINEFIXTURE_H
#define EVENTTIMELINEFIXTURE_H

#include <string>
#include <vector>

#include "GameClockFixture.h"
#include "scene/ParticleEngine.h"
#include "scene/SpriteManager.h"
#include "scene/UIEventManager.h"
#include "SoundRecordingHost.h"

// An event manager of its own on the virtual clock, run frame by frame, with the event sounds
// written down as they play.
class EventTimelineFixture : public GameClockFixture {
protected:
    static const unsigned FRAME_MS = 10;

    void SetUp() override {
        GameClockFixture::SetUp();
        ParticleEngine::getInstance()->init();
    }
    void TearDown() override {
        manager.DeleteAllUIEvents();
        manager.GetSpriteManager()->RemoveAllInstances();
        ParticleEngine::getInstance()->init();
        GameClockFixture::TearDown();
    }

    // Adds the event and gives it its first update at once, so its times count from now.
    int Start(QUIEvent* e) {
        const int id = manager.AddEvent(e);
        manager.UpdateUIEvents();
        return id;
    }
    SpriteManager* Sprites() { return manager.GetSpriteManager(); }
    size_t SpriteCount() { return Sprites()->GetUpdateList().size(); }
    // Updates frame by frame until ms after the start (the last frame exactly at ms).
    void RunTo(unsigned ms) {
        while (Elapsed() + FRAME_MS < ms) {
            At(Elapsed() + FRAME_MS);
            manager.UpdateUIEvents();
        }
        if (Elapsed() < ms) At(ms);
        manager.UpdateUIEvents();
    }
    // The effects played by the events of the manager, in order.
    std::vector<std::string>& sounds() { return eventHost.sounds; }

    SoundRecordingHost eventHost;
    UIEventManager manager{eventHost};
};

#endif

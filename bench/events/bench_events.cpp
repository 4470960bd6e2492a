// bench_events [frames]
//
// Starts a match of the owner and two computer seats on the offscreen driver, then times the
// board's update and draw per frame (median over the given number of frames, 300 by default):
//   - plain: the board standing, with no event animation running;
//   - busy: the same board while a computer move flies a card, coins fly to, between and from
//     the players' cards (the leaving ones trailing particles), clouds, hearts and a young animal
//     fly, and score panels show; the animations are restarted whenever they have ended.
// Prints both medians and their ratio, of the wall time and of the main thread's processor time.
#include "board/Board.h"
#include "rules/Enclosure.h"
#include "rules/GameData.h"
#include "core/KEOMemory.h"
#include "harness/KEOSDLHarness.h"
#include "core/KEOTimer.h"
#include "scene/ParticleEngine.h"
#include "rules/Player.h"
#include "rules/QGameSetup.h"
#include "app/KEOApplication.h"
#include "app/QuillabeeApplication.h"
#include "board/events/UIEventAIBigButton.h"
#include "board/events/UIEventAnimalInEnclosure.h"
#include "board/events/UIEventBabyToBarn.h"
#include "scene/UIEventCoinsToPlayer.h"
#include "board/events/UIEventEnclosureUpdate.h"
#include "board/events/UIEventHearts.h"
#include "scene/UIEventManager.h"
#include "scene/UIEventMoneyChange.h"
#include "scene/UIEventRemoveMoney.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

int gMostParticles = 0;

typedef std::chrono::steady_clock Clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void AddBusyEvents(UIEventManager* events, Board& board) {
    GameData* data = board.GetGameData();
    Player* current = data->GetCurrentPlayer();
    Enclosure* enclosure = current ? current->zooData.GetEnclosure(0) : nullptr;
    Pad young;
    young.type = PAD_TYPE_ANIMAL;
    young.animalType = ANIMAL_TYPE_ZEBRA;
    young.animalChild = true;
    events->AddEvent(KEONEW UIEventAIBigButton(0, board.GetLayout()));
    events->AddEvent(KEONEW UIEventCoinsToPlayer(1, 2, 5, false, TKEOPoint<int>(400, 40), TKEOPoint<int>(420, 40),
                                                 TKEOPoint<int>(440, 40)));
    events->AddEvent(KEONEW UIEventRemoveMoney(0, 6, 3));
    events->AddEvent(KEONEW UIEventMoneyChange(2, 4, 0, 3, 1));
    events->AddEvent(KEONEW UIEventAnimalInEnclosure(data, 0, 1));
    events->AddEvent(KEONEW UIEventHearts(data, 0, 0));
    events->AddEvent(KEONEW UIEventHearts(data, 0, 1));
    events->AddEvent(KEONEW UIEventBabyToBarn(data, 0, young));
    if (enclosure) events->AddEvent(KEONEW UIEventEnclosureUpdate(enclosure, 0, 0, false, data));
}

// Processor time of the calling thread, which also rasterises (the game runs the software
// driver without worker threads): on a machine busy with other work it stretches far less than
// the wall time.
double ThreadMillis() {
    timespec now;
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0.0;
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct FrameTimes {
    double wall = 0.0;
    double processor = 0.0;
};

FrameTimes TimeFrames(QuillabeeApplication* app, int frames, bool busy) {
    std::vector<double> times;
    std::vector<double> processorTimes;
    UIEventManager* events = app->GetEventManager();
    for (int i = 0; i < frames; ++i) {
        if (busy && events->GetActiveCount() + events->GetDelayedCount() < 4 && app->GetBoard()) {
            AddBusyEvents(events, *app->GetBoard());
        }
        KEOTimerAdvanceVirtualClock(i % 3 == 0 ? 16 : 17);
        Clock::time_point t0 = Clock::now();
        const double cpu0 = ThreadMillis();
        app->DoUpdate();
        app->DoDraw();
        processorTimes.push_back(ThreadMillis() - cpu0);
        times.push_back(Millis(Clock::now() - t0));
        gMostParticles = std::max(gMostParticles, ParticleEngine::getInstance()->GetActiveCount());
    }
    FrameTimes result;
    result.wall = Median(times);
    result.processor = Median(processorTimes);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    KEOSDLHarness harness;
    if (!harness.Launch(KEOmain)) {
        std::fprintf(stderr, "bench_events: the game did not launch\n");
        return 1;
    }
    QuillabeeApplication* app = QuillabeeApplication::SharedQuillabeeApplication();
    while (app && app->GetGameState() != GAME_STATE_MENU && !harness.IsTerminated()) harness.StepFrames(1);
    if (!app) return 1;
    QGameSetup* setup = app->GetGameSetup();
    setup->SetRunTutorial(false);
    setup->SetAskTutorial(false);
    for (unsigned short seat = 0; seat < QGameSetup::SEAT_COUNT; ++seat) {
        setup->SetPlayerState(seat, seat == 0 ? PLAYERSTATE_HUMAN : seat <= 2 ? PLAYERSTATE_CPU : PLAYERSTATE_OFF);
    }
    app->RaiseStartGameFlag();
    for (int i = 0; i < 600 && !(app->GetBoard() && !app->GetBoard()->GetZooPages().empty()); ++i) {
        harness.StepFrames(1);
    }
    if (!app->GetBoard()) {
        std::fprintf(stderr, "bench_events: no board\n");
        return 1;
    }
    harness.StepFrames(200);
    // The owner's turn waits for a draw, so the board stands while it is timed.
    app->GetEventManager()->DeleteAllUIEvents();
    const FrameTimes plain = TimeFrames(app, frames, false);
    const FrameTimes busy = TimeFrames(app, frames, true);
    const int particles = gMostParticles;
    harness.Quit();
    std::printf("plain board frame (update + draw), median: %8.3f ms\n", plain.wall);
    std::printf("busiest board frame, median:               %8.3f ms (up to %d particles)\n", busy.wall, particles);
    std::printf("ratio busiest / plain:                     %8.2f\n", plain.wall > 0 ? busy.wall / plain.wall : 0.0);
    std::printf("plain board frame, processor time median:  %8.3f ms\n", plain.processor);
    std::printf("busiest board frame, processor time median:%8.3f ms\n", busy.processor);
    std::printf("ratio busiest / plain, processor time:     %8.2f\n",
                plain.processor > 0 ? busy.processor / plain.processor : 0.0);
    return 0;
}

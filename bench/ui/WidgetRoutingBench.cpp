// Routing, updating and removing in a tree of panels full of buttons, as a crowded screen has
// them: every walk offers each event to every widget in the worst case.
#include <benchmark/benchmark.h>

#include "ui/KEOButtonListener.h"
#include "input/KEOInput.h"
#include "input/KEOInputEvent.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"

namespace {

// Buttons that never take the touch, so every event walks the whole tree.
class PassingListener : public KEOButtonListener {};

void BuildTree(KEOWidgetManager* manager, KEOButtonListener* listener, int panels, int buttonsPerPanel) {
    for (int p = 0; p < panels; ++p) {
        KEOWidget* panel = new KEOWidget(0);
        panel->Resize(0, 0, 480, 320);
        manager->AddWidget(panel);
        for (int b = 0; b < buttonsPerPanel; ++b) {
            KEOWidgetButton* button = new KEOWidgetButton(static_cast<unsigned>(b), listener);
            button->Resize((b % 10) * 48, (b / 10) * 32, 48, 32);
            panel->AddWidget(button);
        }
    }
}

void QueueTouch(int type, double x, double y) {
    KEOInputEvent* e = new KEOInputEvent();
    e->type = type;
    e->x = x;
    e->y = y;
    keoInput->AddInputEvent(e);
}

void BM_RouteFrameOfTouches(benchmark::State& state) {
    keoInput = new KEOInput();
    PassingListener listener;
    KEOWidgetManager manager(0);
    BuildTree(&manager, &listener, static_cast<int>(state.range(0)), 40);
    for (auto _ : state) {
        QueueTouch(KEO_INPUT_TOUCH_BEGAN, 100, 100);
        for (int i = 0; i < 8; ++i) QueueTouch(KEO_INPUT_TOUCH_MOVED, 100 + i * 10, 100);
        QueueTouch(KEO_INPUT_TOUCH_ENDED, 180, 100);
        manager.UpdateAll();
    }
    state.SetItemsProcessed(state.iterations() * 10);
    delete keoInput;
    keoInput = nullptr;
}
BENCHMARK(BM_RouteFrameOfTouches)->Arg(1)->Arg(5)->Arg(20);

void BM_BuildAndRemoveTree(benchmark::State& state) {
    PassingListener listener;
    KEOWidgetManager manager(0);
    for (auto _ : state) {
        BuildTree(&manager, &listener, static_cast<int>(state.range(0)), 40);
        for (KEOWidget* panel : manager.children) panel->SetRemoveRequest(true, false);
        manager.UpdateAll();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 41);
}
BENCHMARK(BM_BuildAndRemoveTree)->Arg(5)->Arg(20);

}  // namespace

BENCHMARK_MAIN();

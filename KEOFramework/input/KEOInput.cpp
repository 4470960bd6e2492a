#include "input/KEOInput.h"

#include <cstdio>

#include "input/KEOInputEvent.h"

KEOInput* keoInput = nullptr;

KEOInput::KEOInput() : queue(), disabled(false) {
    std::printf("KEOInput: created.\n");
    std::fflush(stdout);
}

// Events still queued at the end (a quit between a touch and the next frame) are freed here, so
// they never show up in the leak report.
KEOInput::~KEOInput() { ClearQueue(); }

void KEOInput::AddInputEvent(KEOInputEvent* e) {
    if (!e) return;
    if (disabled) {
        delete e;
        return;
    }
    queue.push_back(e);
}

void KEOInput::ClearQueue() {
    for (KEOInputEvent* e : queue) delete e;
    queue.clear();
}

void KEOInput::SetInputDisabled(bool value) {
    ClearQueue();
    disabled = value;
}

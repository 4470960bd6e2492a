#ifndef KEOINPUT_H
#define KEOINPUT_H

#include <list>

class KEOInputEvent;

// The one queue between the platform's event delivery and the frame loop. The platform appends
// events as they arrive; the widget manager takes them all once per frame, oldest first, and
// deletes each after routing it. Queued events belong to the queue.
class KEOInput {
public:
    KEOInput();
    ~KEOInput();

    KEOInput(const KEOInput&) = delete;
    KEOInput& operator=(const KEOInput&) = delete;

    // Takes ownership of e; while input is disabled the event is deleted at once.
    void AddInputEvent(KEOInputEvent* e);
    void ClearQueue();
    // Every change, on or off, drops what was queued.
    void SetInputDisabled(bool disabled);
    bool IsInputDisabled() const { return disabled; }

    std::list<KEOInputEvent*>& GetQueue() { return queue; }

    // Read and emptied by KEOWidgetManager::Update through the list itself.
    std::list<KEOInputEvent*> queue;

private:
    bool disabled;
};

// The global input queue, created by KEOApplication::DoInit and deleted by DoQuit; the platform
// queues nothing while it is null.
extern KEOInput* keoInput;

#endif

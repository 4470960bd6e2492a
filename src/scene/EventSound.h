#ifndef EVENTSOUND_H
#define EVENTSOUND_H

#include <string>

// The sounds of the event animations go through here to the application's sound player; a
// listener (for checks of the sound track) hears every one of them as well.
namespace EventSound {
typedef void (*Listener)(const std::string& soundId);

void Play(const std::string& soundId);
// Null stops listening.
void SetListener(Listener listener);
}  // namespace EventSound

#endif

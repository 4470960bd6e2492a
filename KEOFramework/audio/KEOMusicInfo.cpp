/*
 * Stores one music request as given, with started and seenPlaying false; the request time and
 * delay are kept apart, so the player does the comparison.
 */
#include "audio/KEOMusicInfo.h"

KEOMusicInfo::KEOMusicInfo(const std::string& musicId, unsigned requestedAt, unsigned delayMs, bool loops, bool fadesIn,
                           bool isFadingOut, unsigned fadeMs)
    : id(musicId),
      delay(delayMs),
      started(false),
      seenPlaying(false),
      loop(loops),
      fadeIn(fadesIn),
      fadingOut(isFadingOut),
      fadeDuration(fadeMs),
      requestTime(requestedAt) {}

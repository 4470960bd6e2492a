#ifndef DISPLAYCHECK_H
#define DISPLAYCHECK_H

#include <string>

// Whether the game can open its window at all. Without a display the frame loop would run on
// with nothing to show and no word to the player, so the game asks first, says what is wrong
// and stops.
class DisplayCheck {
public:
    // Starts the video subsystem (it stays started for the platform, which starts it again);
    // empty when it started, otherwise the reason it gave.
    static std::string WhyNoWindow();
    // What the player reads, on standard error and in the alert.
    static std::string Report(const std::string& reason);
    // Writes the report to standard error and shows it as an alert where one can be shown.
    static void Tell(const std::string& reason);
};

#endif

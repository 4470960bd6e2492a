#ifndef BOARDMATCHRUNNER_H
#define BOARDMATCHRUNNER_H

#include <string>

// One match played through the real game without drawing: the application on the headless
// platform with its virtual clock, the real board and its human seats' client, the computer
// seats, and the owner's seat acted for by the scripted policy of the tests. After every frame
// in which a message was applied and nothing is in flight, the board's copy of the match must
// agree with the computer players' copy and keep the zoo invariants; once the board has settled,
// every animal of every zoo page stands at its own slot.
class BoardMatchRunner {
public:
    struct Options {
        unsigned seed = 1;
        unsigned short players = 3;
        // Frames of 1/60 s of game time before the match counts as stalled.
        unsigned maxFrames = 400000;
    };

    explicit BoardMatchRunner(const Options& options);

    // True when the match reached its game over with every check holding. A quit request to the
    // game (SIGTERM or SIGINT, the window's close) ends the match where it stands: the result is
    // false and WasInterrupted true, and the figures tell what was played until then.
    bool Run();

    bool WasInterrupted() const { return interrupted; }
    const std::string& GetViolation() const { return violation; }
    unsigned GetFrames() const { return frames; }
    unsigned GetChecks() const { return checks; }
    unsigned GetOwnerMoves() const { return ownerMoves; }

private:
    bool Fail(const std::string& why);
    bool Interrupt();

    Options options;
    std::string violation;
    unsigned frames = 0;
    unsigned checks = 0;
    unsigned ownerMoves = 0;
    bool interrupted = false;
};

#endif

#ifndef PAGETURNER_H
#define PAGETURNER_H

// What the player strip asks of the zoo pages: which page is viewed, and a turn to another one.
// The pages implement it.
class PageTurner {
public:
    virtual ~PageTurner() = default;

    // Slides to the player's page. Unless forced it is postponed while the board holds it.
    virtual void ViewZoo(unsigned short player, bool force) = 0;
    virtual bool IsViewed(unsigned player) const = 0;
};

#endif

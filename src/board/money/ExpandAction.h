#ifndef EXPANDACTION_H
#define EXPANDACTION_H

class MoneyActionFrame;

// Buying the extra enclosure: one message and nothing to choose. The server takes the coins and
// ends the turn; the echo unlocks the enclosure on the page.
class ExpandAction {
public:
    explicit ExpandAction(MoneyActionFrame& frame);

    void Start();

private:
    MoneyActionFrame& frame;
};

#endif

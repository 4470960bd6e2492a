#ifndef RELEASEACTION_H
#define RELEASEACTION_H

class MoneyActionFrame;

// Discarding a pad of the own barn: the barn panel offers the pads, the confirmation asks, and
// the message names the chosen pad.
class ReleaseAction {
public:
    explicit ReleaseAction(MoneyActionFrame& frame);

    void Start();
    // False, with the first choice kept, while a choice waits for its confirmation.
    bool SelectPadFromBarn(unsigned short barnIndex);
    void Execute();
    void Cancel();
    void Reset() { barnItemID = -1; }

    short GetBarnItemID() const { return barnItemID; }

private:
    MoneyActionFrame& frame;
    short barnItemID;
};

#endif

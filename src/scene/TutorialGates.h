#ifndef TUTORIALGATES_H
#define TUTORIALGATES_H

// The permissions that the board asks before every player action that the tutorial scripts.
// While no tutorial step runs every allowed-query answers true and IsAllowedExpandOnly false, so
// a match without the tutorial is not restricted. The tutorial manager implements it; the board
// only asks.
class TutorialGates {
public:
    virtual ~TutorialGates() = default;

    // The draw button.
    virtual bool IsAllowedBigButton() const = 0;
    // The coin button that opens the money actions.
    virtual bool IsAllowedMoneyAction() const = 0;
    // In the money-action menu only the expand row works.
    virtual bool IsAllowedExpandOnly() const = 0;
    // Taking truck 0 to 4.
    virtual bool IsAllowedTruckSelect(unsigned truck) const = 0;
    // Putting the drawn pad on truck 0 to 4.
    virtual bool IsAllowedTruckDrop(unsigned truck) const = 0;
    // An animal, respectively a stall, of the taken truck into target -1 (the barn) to 3.
    virtual bool IsAllowedAnimalPlacement(int target) const = 0;
    virtual bool IsAllowedMarketPlacement(int target) const = 0;
    // Opening the zoo overview.
    virtual bool IsAllowedOverview() const = 0;
    // Every view change that is not forced waits while this holds.
    virtual bool IsPreventViewZoo() const = 0;
};

#endif

#ifndef ZOOPAGERHOST_H
#define ZOOPAGERHOST_H

// What the zoo pages ask of the board before they slide, and tell it after.
class ZooPagerHost {
public:
    virtual ~ZooPagerHost() = default;

    // 0 when a page view may slide now; else how much later it is tried again (a counted
    // animation runs, the tutorial holds the view or the owner's client still has messages waiting).
    virtual unsigned PageViewRetryDelay() const = 0;
    // A page has been turned to.
    virtual void PageTurned() = 0;
};

#endif

#ifndef BOARDGATES_H
#define BOARDGATES_H

#include "rules/Pad.h"

class SceneHost;
class TutorialCondition;
class TutorialGates;
class TutorialManager;

// The one place where the board asks the running tutorial whether a player action may go ahead,
// and tells it what happened. Every action asks its gate here before it acts; with no host or no
// tutorial manager (no match, or a test without one) everything is allowed and nothing is
// reported. The gates are asked of the host each time, since the match's manager may be replaced
// while the board stands.
class BoardGates {
public:
    // Null: no host, every action allowed.
    explicit BoardGates(SceneHost* host) : host(host) {}

    bool BigButton() const;
    bool MoneyAction() const;
    // Only the expand row of the money-action menu works.
    bool ExpandOnly() const;
    bool TruckSelect(unsigned truck) const;
    bool TruckDrop(unsigned truck) const;
    // A pad of the taken truck into an enclosure (0 to 3) or the barn (-1): an animal asks the
    // animal gate, a stall the stall gate; the barn takes any pad when either of its gates is open.
    bool Placement(const Pad& pad, int target) const;
    bool Overview() const;
    // View changes that are not forced wait while this holds.
    bool PreventViewZoo() const;

    // The running match's tutorial manager; null without one.
    TutorialManager* Manager() const;
    // Whether a step of the tutorial runs now.
    bool StepRuns() const;

    // Hands the condition (always taken, deleted when nobody listens) to the running match's
    // tutorial.
    void Report(TutorialCondition* condition) const;
    void ReportButtonPress(unsigned buttonId) const;
    void ReportSelectTruck(int truck) const;
    void ReportPadOnTruck(int truck) const;
    void ReportNextPlayer(int seat) const;
    void ReportDropPad(int target, PAD_TYPE kind) const;

private:
    const TutorialGates* Gates() const;

    SceneHost* host;
};

#endif

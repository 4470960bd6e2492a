#ifndef BOARDGATES_H
#define BOARDGATES_H

#include "rules/Pad.h"

class TutorialCondition;

// The one place where the board asks the running tutorial whether a player action may go ahead,
// and tells it what happened. Every action asks its gate here before it acts; with no tutorial
// manager (no match, or a test without one) everything is allowed and nothing is reported.
class BoardGates {
public:
    static bool BigButton();
    static bool MoneyAction();
    // Only the expand row of the money-action menu works.
    static bool ExpandOnly();
    static bool TruckSelect(unsigned truck);
    static bool TruckDrop(unsigned truck);
    // A pad of the taken truck into an enclosure (0 to 3) or the barn (-1): an animal asks the
    // animal gate, a stall the stall gate; the barn takes any pad when either of its gates is open.
    static bool Placement(const Pad& pad, int target);
    static bool Overview();
    // View changes that are not forced wait while this holds.
    static bool PreventViewZoo();

    // Hands the condition (always taken, deleted when nobody listens) to the running match's
    // tutorial.
    static void Report(TutorialCondition* condition);
    static void ReportButtonPress(unsigned buttonId);
    static void ReportSelectTruck(int truck);
    static void ReportPadOnTruck(int truck);
    static void ReportNextPlayer(int seat);
    static void ReportDropPad(int target, PAD_TYPE kind);
};

#endif

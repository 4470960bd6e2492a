/*
 * Turns a refusal into a fixed English phrase. The switch names each enumerator and has no
 * default, so a compiler that warns about unhandled enumerators points here when a reason is
 * added. The phrases are string literals: they stay valid for the whole run and the caller must
 * not free them.
 */
#include "board/moves/MoveRefusal.h"

const char* Describe(MoveRefusal refusal) {
    switch (refusal) {
        case MoveRefusal::NONE: return "allowed";
        case MoveRefusal::NOT_OWNERS_TURN: return "no human seat of this device is on turn";
        case MoveRefusal::CLIENT_STATE: return "the turn is not at that point";
        case MoveRefusal::GATE_SHUT: return "the tutorial holds it back";
        case MoveRefusal::PILE_EMPTY: return "the pile is empty";
        case MoveRefusal::TRUCKS_FULL: return "every truck is full";
        case MoveRefusal::NO_CARD: return "no drawn card lies on the draw button";
        case MoveRefusal::NO_SUCH_TRUCK: return "there is no such truck";
        case MoveRefusal::TRUCK_OUT_OF_ROUND: return "the truck has been taken this round";
        case MoveRefusal::TRUCK_FULL: return "the truck is full";
        case MoveRefusal::TRUCK_EMPTY: return "the truck is empty";
        case MoveRefusal::NO_TRUCK_TAKEN: return "no truck is taken";
        case MoveRefusal::NOT_PLACEABLE: return "the truck slot holds no animal and no stall";
        case MoveRefusal::SENT_ALREADY: return "the pad has been sent already";
        case MoveRefusal::TARGET_REFUSES: return "the enclosure does not take the pad";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer, so the
    // result is never null.
    return "refused";
}

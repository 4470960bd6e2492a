#ifndef MOVEREFUSAL_H
#define MOVEREFUSAL_H

// Why the owner may not make a move on the board now; NONE when the move may be made. Each move's
// check answers with the first reason that holds, in the order the move lists its questions.
enum class MoveRefusal {
    NONE = 0,
    // No human seat of this device is on turn (a computer seat, or a seat the tutorial moves).
    NOT_OWNERS_TURN,
    // The owner's turn is not at the point where the move comes (the client's state).
    CLIENT_STATE,
    // The running tutorial step holds the move back.
    GATE_SHUT,
    // Nothing is left on the pile to draw.
    PILE_EMPTY,
    // No truck has room for a drawn pad.
    TRUCKS_FULL,
    // No drawn card lies on the draw button: none was drawn, or it has gone onto a truck already.
    NO_CARD,
    NO_SUCH_TRUCK,
    // The truck has been taken this round.
    TRUCK_OUT_OF_ROUND,
    TRUCK_FULL,
    TRUCK_EMPTY,
    // No truck is taken to unload.
    NO_TRUCK_TAKEN,
    // The slot of the taken truck holds no animal and no stall.
    NOT_PLACEABLE,
    // The pad has left the bar with a placement sent before.
    SENT_ALREADY,
    // The enclosure does not take the pad, or there is no such enclosure.
    TARGET_REFUSES
};

// The reason in words, for logs and failing tests.
const char* Describe(MoveRefusal refusal);

#endif

#ifndef TURNPACING_H
#define TURNPACING_H

class BoardGates;
class GameClient;
class SceneHost;
class ZooPager;

// The pace of the turns on this device. An announced next player is owed the answer NextPlayer,
// which leaves only once everything of the last turn has been shown; the next player's page
// starts to slide in meanwhile. While a tutorial step runs, the step answers for the seats it
// plays: an announcement then is dropped as it arrives and turns no page, so that the page the
// step shows stays. A turn switch the client has applied completes after a countdown of frames,
// and the board then shows the next player's zoo and refreshes its controls.
class TurnPacing {
public:
    // Frames a completed turn switch waits before the next player's zoo is shown.
    static const int SWITCH_COUNTDOWN_FRAMES = 100;

    TurnPacing(ZooPager& pager, const BoardGates& gates, SceneHost& host);

    // A new match: nothing owed, no switch waiting.
    void Reset();
    // A next player has been announced (no seat: below 0) to the client: one more answer is owed
    // and the seat's page starts to slide in, unless the running tutorial step answers for itself;
    // then the client forgets the announcement and the page shown stays.
    void Announced(short seat, GameClient& client);
    // The turn has passed to the seat; its switch completes after the countdown.
    void Switched(short seat);
    // Counts a waiting switch down by one frame; true once, in the frame it completes.
    bool SwitchCompletes();
    // Sends what is owed as far as the board is settled; what was owed when a tutorial step
    // started is dropped, since the step answers for the seats it plays.
    void AnswerNextPlayer(GameClient& client);
    // Whether the announcements are the running tutorial step's to answer, not the board's.
    bool StepAnswers() const;
    // Whether nothing holds the next answer back: no counted animation, no moving page, no
    // postponed view.
    bool IsSettled() const;

    unsigned short GetNextPlayer() const { return nextPlayer; }
    bool IsSwitchPending() const { return switchPending; }
    unsigned short GetPendingNotices() const { return pendingNotices; }
    // How many answers NextPlayer have been sent.
    unsigned GetAnswersSent() const { return answersSent; }

private:
    ZooPager& pager;
    const BoardGates& gates;
    SceneHost& host;
    bool switchPending;
    int switchCountdown;
    unsigned short nextPlayer;
    unsigned short pendingNotices;
    unsigned answersSent;
};

#endif

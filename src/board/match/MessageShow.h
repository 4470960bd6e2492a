#ifndef MESSAGESHOW_H
#define MESSAGESHOW_H

class ClientListener;
class GameData;
class GameMessage;
class PlayerDisplay;
class QUIEvent;
class SceneHost;
class UIEventManager;

// What the human seats' client shows of the messages it receives: the animation that shows a
// move of another participant before it is applied, the thought bubble of a thinking
// participant, the banners of a new round and of the game's end, and the parents' hearts of a
// birth. The client applies the messages and decides when; this shows them.
class MessageShow {
public:
    // The board and the data must outlive it; the host runs the animations (null: none run).
    MessageShow(GameData& data, ClientListener* board, SceneHost* host);

    // The animation that shows the message of another participant before it is applied, and its
    // delay; null when it is applied at once. A thinking participant's bubble starts here and
    // holds nothing back.
    QUIEvent* EventFor(GameMessage& message, int* delayMs);
    // The parents' hearts rise over the enclosure, after the delay.
    void ShowParentHearts(short enclosure, int delayMs);
    // The host's animations; null without a host.
    UIEventManager* Events() const;

    // The repeating thought bubble of a thinking participant; -1 for none.
    static int bubbleID;

private:
    void CancelBubble();
    // The board's player strip, beside which the bubbles stand; null before the match has started.
    const PlayerDisplay* Strip() const;
    void ShowNotice(const char* textKey, unsigned delayMs);

    GameData& data;
    ClientListener* board;
    SceneHost* host;
};

#endif

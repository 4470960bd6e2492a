#ifndef TURNFOCUS_H
#define TURNFOCUS_H

class KEOWidget;
class SceneHost;

// Keeps the focus where the turn wants it while no menu holds it: on the pause button alone while
// a computer seat plays, so the pages and the cards stay as they are, and on the board on a human
// seat's turn. The board names the turn's widget; this class hands it the focus.
class TurnFocus {
public:
    // board: the screen whose own widgets the focus may move between.
    TurnFocus(KEOWidget& board, SceneHost& host);

    // Gives the turn's widget the focus, unless a widget outside the board holds it: that one
    // gives it back as it leaves the tree, and Recover takes it then.
    void FocusForTurn(KEOWidget* turnWidget);
    // A menu that held the focus, a tutorial text that cleared it: once nothing in the tree holds
    // it, the turn's widget takes it again, so no touch reaches the board while a computer plays.
    void Recover(KEOWidget* turnWidget);

private:
    KEOWidget& board;
    SceneHost& host;
};

#endif

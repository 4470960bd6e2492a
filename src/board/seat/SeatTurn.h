#ifndef SEATTURN_H
#define SEATTURN_H

class GameData;
class Player;

// Whose turn it is as this device sees it. The owner plays the human seats of this device; a
// computer seat plays by itself, and in the tutorial game every seat but the owner's is moved by
// the script alone. The board keeps one and hands it to the parts that act only on the owner's turn.
class SeatTurn {
public:
    SeatTurn();

    // The match's game data; null (no match yet): nobody is on turn.
    void SetGameData(const GameData* data);
    void SetTutorialGame(bool on) { tutorialGame = on; }

    // A human seat of this device, not one the tutorial moves, is on turn.
    bool IsOwnerTurn() const;
    // A computer seat, or a seat the tutorial moves, is on turn.
    bool IsComputerTurn() const;
    bool IsScriptedSeat(unsigned short seat) const { return tutorialGame && seat != 0; }

private:
    const Player* Current() const;

    const GameData* data;
    bool tutorialGame;
};

#endif

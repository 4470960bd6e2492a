#ifndef DIALOGCONFIRM_H
#define DIALOGCONFIRM_H

#include <string>

#include "ui/KEOMenuBase.h"

class SceneHost;
class BoardServices;
class MoneyChoices;
class KEOGraphics;

// The one yes/cancel box of the game, registered as "DialogConfirm". Callers set its text, choose
// whether the cancel button shows and open it by name; the dialog carries out the answer itself,
// from what it finds: the game-setup screen's tutorial question, an open profile screen, or the
// money action the board's human client is waiting to confirm.
class DialogConfirm : public KEOMenuBase {
public:
    static constexpr unsigned BUTTON_CANCEL = 70;
    static constexpr unsigned BUTTON_YES = 71;

    // board and choices are null for the front end's dialog; the board passes itself and its
    // money actions for the in-game one.
    explicit DialogConfirm(SceneHost& host, BoardServices* board = nullptr, MoneyChoices* choices = nullptr);
    ~DialogConfirm() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    bool ButtonPress(unsigned id) override;

    // The caller passes the already localised text.
    void SetTextHeadline(std::string text);
    // Takes effect at the next Open.
    void EnableCancel(bool enable);
    // Opens the dialog, through the menu manager, as a notice: the text and the yes button alone,
    // whose answer only closes it, whatever the screen behind is doing (an open profile screen, a
    // money action waiting to be confirmed). The cancel setting of later questions is kept.
    void OpenNotice(const std::string& text);
    bool IsNotice() const { return isNotice; }

    const std::string& GetTextHeadline() const { return textHeadline; }
    bool IsCancelEnabled() const { return cancelEnabled; }

    std::string textHeadline;
    bool cancelEnabled;
    // Set by the game-setup screen right after Open, which clears it.
    bool isTutorialQuestion;

private:
    void AddAnswerButton(unsigned buttonId, const std::string& textKey, int buttonX);
    void AnswerCancel();
    void AnswerYes();
    void StartGameFromTutorialQuestion(bool withTutorial);

    // The open dialog is a notice (OpenNotice); cleared by every Open.
    bool isNotice;

    BoardServices* board;
    MoneyChoices* choices;
    int restX;
    int restY;
    SceneHost& host;
};

#endif

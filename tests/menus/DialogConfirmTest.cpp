#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "menus/DialogConfirm.h"
#include "menus/SaveFailureNotice.h"
#include "platform/sdl/KEOSDLWindow.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneAssets.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "CataloguePicture.h"
#include "LanguageOverride.h"
#include "SetupFakeBoard.h"
#include "SetupTestApp.h"

namespace {

// A stand-in for the profile screen: registered as "Profile" in place of the real one, open,
// never in the tree.
class OpenProfileScreen : public KEOMenuBase {
public:
    OpenProfileScreen() {
        delete keoMenuManager->GetMenu("Profile");
        isOpen = true;
    }
};

// The in-game dialog, made as a match's is (with the board and its money actions), over the running
// main menu.
class DialogConfirmTest : public SetupTestApp {
protected:
    void SetUp() override {
        SetupTestApp::SetUp();
        ASSERT_TRUE(LaunchToMainMenu());
        dialog = new DialogConfirm(*App(), &board, &board);
        ASSERT_TRUE(keoMenuManager->AddMenu("BoardDialog", dialog));
    }

    void OpenDialog(const char* textKey) {
        dialog->SetTextHeadline(SceneAssets::Text(textKey));
        keoMenuManager->Open("BoardDialog", false, 0);
        harness->Wait(250);
        ASSERT_EQ(KEO_MENU_OPEN, dialog->GetMenuState());
    }

    void TapAnswer(unsigned id) { TapWidget(FindButton(dialog, id)); }

    SetupFakeBoard board;
    DialogConfirm* dialog = nullptr;
};

TEST_F(DialogConfirmTest, RestsCentredWithBothButtonsAndTakesEveryTouch) {
    OpenDialog("MoneyActionExecute.Swap.Text");
    EXPECT_EQ(107, dialog->x);
    EXPECT_EQ(65, dialog->y);
    EXPECT_EQ(dialog, keoWidgetManager->GetModalWidget());
    KEOWidgetButton* cancel = FindButton(dialog, DialogConfirm::BUTTON_CANCEL);
    KEOWidgetButton* yes = FindButton(dialog, DialogConfirm::BUTTON_YES);
    ASSERT_NE(nullptr, cancel);
    ASSERT_NE(nullptr, yes);
    EXPECT_EQ(9, cancel->x);
    EXPECT_EQ(138, yes->x);
    EXPECT_EQ(SceneAssets::Text("ReallyQuit.YesButton"), yes->GetText());
    Capture("dialog-confirm.png");

    // The main menu's play button lies outside the dialog: the touch reaches nothing.
    harness->Tap(380, 30);
    harness->Wait(700);
    EXPECT_FALSE(Menu("GameSetup")->IsOpen());
    EXPECT_TRUE(board.calls.empty());
}

struct AnswerCase {
    CLIENT_STATE clientState;
    unsigned button;
    const char* expectedCall;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "state " << c.clientState << ", button " << c.button; }

class DialogAnswerTest : public DialogConfirmTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(DialogAnswerTest, CarriesOutTheMoneyActionTheClientWaitsFor) {
    const AnswerCase& c = GetParam();
    board.clientState = c.clientState;
    const bool runTutorial = Setup()->GetRunTutorial();
    OpenDialog("MoneyActionExecute.Move.Text");
    TapAnswer(c.button);
    const std::vector<std::string> expected =
        c.expectedCall ? std::vector<std::string>{c.expectedCall} : std::vector<std::string>{};
    EXPECT_EQ(expected, board.calls);
    // A money action never starts a game or touches the profile.
    EXPECT_FALSE(App()->IsStartGameFlagRaised());
    EXPECT_EQ(runTutorial, Setup()->GetRunTutorial());

    EXPECT_EQ(KEO_MENU_CLOSING, dialog->GetMenuState());
    harness->Wait(250);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->inTree);
    EXPECT_EQ(nullptr, keoWidgetManager->GetModalWidget());
    EXPECT_EQ(dialog, Menu("BoardDialog"));
}

INSTANTIATE_TEST_SUITE_P(
    ClientStates, DialogAnswerTest,
    testing::Values(AnswerCase{CLIENT_STATE_SWAP_CHOSEN, DialogConfirm::BUTTON_YES, "Swap_Execute"},
                    AnswerCase{CLIENT_STATE_SWAP_CHOSEN, DialogConfirm::BUTTON_CANCEL, "Swap_Cancel"},
                    AnswerCase{CLIENT_STATE_RELEASE_CHOSEN, DialogConfirm::BUTTON_YES, "Release_Execute"},
                    AnswerCase{CLIENT_STATE_RELEASE_CHOSEN, DialogConfirm::BUTTON_CANCEL, "Release_Cancel"},
                    AnswerCase{CLIENT_STATE_MOVE_CHOSEN, DialogConfirm::BUTTON_YES, "Move_Execute"},
                    AnswerCase{CLIENT_STATE_MOVE_CHOSEN, DialogConfirm::BUTTON_CANCEL, "Move_Cancel"},
                    AnswerCase{CLIENT_STATE_IDLE, DialogConfirm::BUTTON_YES, nullptr},
                    AnswerCase{CLIENT_STATE_BUY_CHOSEN, DialogConfirm::BUTTON_CANCEL, nullptr}));

TEST_F(DialogConfirmTest, ADoubleTapPaysOnce) {
    board.clientState = CLIENT_STATE_SWAP_CHOSEN;
    OpenDialog("MoneyActionExecute.Swap.Text");
    KEOWidgetButton* yes = FindButton(dialog, DialogConfirm::BUTTON_YES);
    ASSERT_NE(nullptr, yes);
    const TKEORect<int> r = yes->GetRectAbs();
    harness->Tap(r.x + r.width / 2, r.y + r.height / 2);
    harness->Tap(r.x + r.width / 2, r.y + r.height / 2);
    harness->Wait(250);
    EXPECT_EQ(std::vector<std::string>{"Swap_Execute"}, board.calls);
}

TEST_F(DialogConfirmTest, EveryOpeningForgetsTheTutorialQuestion) {
    dialog->isTutorialQuestion = true;
    OpenDialog("MoneyActionExecute.Sell.Text");
    EXPECT_FALSE(dialog->isTutorialQuestion);
    TapAnswer(DialogConfirm::BUTTON_CANCEL);
    EXPECT_FALSE(App()->IsStartGameFlagRaised());
}

TEST_F(DialogConfirmTest, WithoutCancelOnlyYesShowsAndItOnlyCloses) {
    dialog->EnableCancel(false);
    OpenDialog("InfoDialog.InfoMinPlayers.Msg");
    EXPECT_EQ(nullptr, FindButton(dialog, DialogConfirm::BUTTON_CANCEL));
    KEOWidgetButton* yes = FindButton(dialog, DialogConfirm::BUTTON_YES);
    ASSERT_NE(nullptr, yes);
    EXPECT_EQ(138, yes->x);
    EXPECT_EQ(140, yes->y);
    TapWidget(yes);
    harness->Wait(250);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(board.calls.empty());
    // The choice holds for the next opening too.
    OpenDialog("InfoDialog.InfoMinPlayers.Msg");
    EXPECT_EQ(nullptr, FindButton(dialog, DialogConfirm::BUTTON_CANCEL));
}

// A notice is read and closed; its answer must not be taken for the question of the screen
// behind it, a money action waiting to be confirmed or an open profile screen.
TEST_F(DialogConfirmTest, ANoticeOnlyClosesWhateverTheScreenBehindIsDoing) {
    board.clientState = CLIENT_STATE_SWAP_CHOSEN;
    Setup()->SetStars(4200);
    ASSERT_TRUE(keoMenuManager->AddMenu("Profile", new OpenProfileScreen()));
    dialog->OpenNotice("Nothing can be saved.");
    harness->Wait(250);
    ASSERT_EQ(KEO_MENU_OPEN, dialog->GetMenuState());
    EXPECT_TRUE(dialog->IsNotice());
    EXPECT_EQ("Nothing can be saved.", dialog->GetTextHeadline());
    EXPECT_EQ(dialog, keoWidgetManager->GetModalWidget());
    EXPECT_EQ(nullptr, FindButton(dialog, DialogConfirm::BUTTON_CANCEL));
    TapAnswer(DialogConfirm::BUTTON_YES);
    harness->Wait(250);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(board.calls.empty());
    EXPECT_EQ(4200, Setup()->GetStars());
    EXPECT_FALSE(App()->IsStartGameFlagRaised());

    // The next question keeps its cancel button and its answers.
    OpenDialog("MoneyActionExecute.Swap.Text");
    EXPECT_FALSE(dialog->IsNotice());
    EXPECT_NE(nullptr, FindButton(dialog, DialogConfirm::BUTTON_CANCEL));
    TapAnswer(DialogConfirm::BUTTON_YES);
    EXPECT_EQ(std::vector<std::string>{"Swap_Execute"}, board.calls);
}

TEST_F(DialogConfirmTest, YesWhileTheProfileScreenIsOpenResetsAndSavesTheProfile) {
    Setup()->SetStars(4200);
    Setup()->SetPlayerName(0, "Ada");
    ASSERT_TRUE(Setup()->DoSave());
    ASSERT_TRUE(keoMenuManager->AddMenu("Profile", new OpenProfileScreen()));
    OpenDialog("InfoDialog.ReallyResetProfile");
    TapAnswer(DialogConfirm::BUTTON_YES);
    EXPECT_EQ(0, Setup()->GetStars());
    EXPECT_NE("Ada", Setup()->GetPlayerName(0));
    EXPECT_EQ(std::string::npos, ProfileFile().find("4200"));
    EXPECT_EQ(std::string::npos, ProfileFile().find("Ada"));
}

TEST_F(DialogConfirmTest, CancelWhileTheProfileScreenIsOpenKeepsTheProfile) {
    Setup()->SetStars(4200);
    ASSERT_TRUE(keoMenuManager->AddMenu("Profile", new OpenProfileScreen()));
    OpenDialog("InfoDialog.ReallyResetProfile");
    TapAnswer(DialogConfirm::BUTTON_CANCEL);
    EXPECT_EQ(4200, Setup()->GetStars());
}

// The main menu's dialog in one language, with the texts it shows in that language: every
// question, and the notice of a failed save with a short folder and with one cut to fit.
class DialogTextFieldTest : public SetupTestApp, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        language.Set(GetParam());
        SetupTestApp::SetUp();
        ASSERT_TRUE(LaunchToMainMenu());
        dialog = dynamic_cast<DialogConfirm*>(Menu("DialogConfirm"));
        ASSERT_NE(nullptr, dialog);
        panel.reset(new CataloguePicture("startscreen_textfield.png"));
        ASSERT_EQ(dialog->GetWidth(), panel->width);
        ASSERT_EQ(dialog->GetHeight(), panel->height);
        field = LightField(*panel);
    }
    void TearDown() override {
        panel.reset();
        SetupTestApp::TearDown();
        language.Restore();
    }

    // The texels that words may cover: the picture's light field, lighter than the frame at the
    // same height (the frame is shaded from top to bottom only), well inside the border. The
    // frame is read beside the field, and below the rounded corner at the top.
    static std::vector<bool> LightField(const CataloguePicture& picture) {
        const int frameX = 9;
        const int belowTheCorner = 18;
        std::vector<bool> inField(static_cast<size_t>(picture.width) * picture.height, false);
        for (int y = 6; y < picture.height - 10; ++y) {
            const Pixel frame = picture.At(frameX, std::max(y, belowTheCorner));
            for (int x = frameX + 1; x < picture.width - frameX - 1; ++x) {
                const Pixel texel = picture.At(x, y);
                const int lighter = (texel.r + texel.g + texel.b) - (frame.r + frame.g + frame.b);
                inField[static_cast<size_t>(y) * picture.width + x] = lighter > 6;
            }
        }
        return inField;
    }

    bool InField(int x, int y) const { return field[static_cast<size_t>(y) * panel->width + x]; }

    bool UnderAButton(int x, int y) const {
        for (KEOWidget* child : dialog->children) {
            if (x >= child->x && x < child->x + child->width && y >= child->y && y < child->y + child->height)
                return true;
        }
        return false;
    }

    // Opens the dialog with the text, lets it come to rest and checks the frame it draws: each
    // opaque texel of the picture outside the field and the buttons shows as it is, and words
    // stand on the field.
    void ExpectTextInsideTheField(const std::string& what, const std::function<void()>& open) {
        SCOPED_TRACE(std::string(GetParam()) + ": " + what);
        open();
        harness->Wait(300);
        ASSERT_EQ(KEO_MENU_OPEN, dialog->GetMenuState());
        harness->StepFrames(1);
        std::vector<unsigned char> frame;
        ASSERT_TRUE(harness->ReadPixels(&frame));
        const int screenWidth = static_cast<int>(harness->GetWindow()->GetWidth());
        int coveredFrame = 0;
        int wordsOnField = 0;
        std::string firstCovered;
        for (int y = 0; y < panel->height; ++y) {
            for (int x = 0; x < panel->width; ++x) {
                if (!panel->Opaque(x, y) || UnderAButton(x, y)) continue;
                const unsigned char* p = frame.data() + ((dialog->y + y) * screenWidth + dialog->x + x) * 4;
                const KEOSDLHarness::Pixel shown = {p[0], p[1], p[2], p[3]};
                const bool asItIs = ShowsTexel(panel->At(x, y), shown);
                if (InField(x, y)) {
                    if (!asItIs) ++wordsOnField;
                } else if (!asItIs && coveredFrame++ == 0) {
                    firstCovered = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        EXPECT_GT(wordsOnField, 0) << "no words on the field";
        EXPECT_EQ(0, coveredFrame) << "words cover " << coveredFrame << " pixels of the frame, the first at "
                                   << firstCovered << " of the dialog";
        Capture(std::string("dialog-text-") + GetParam() + "-" + what + ".png");
        TapWidget(FindButton(dialog, DialogConfirm::BUTTON_YES));
        harness->Wait(300);
        ASSERT_FALSE(dialog->IsOpen());
    }

    DialogConfirm* dialog = nullptr;
    std::unique_ptr<CataloguePicture> panel;
    std::vector<bool> field;

private:
    LanguageOverride language;
};

TEST_P(DialogTextFieldTest, EveryTextStaysOnTheLightField) {
    // The picture has a field, which ends above row 130, where the purchase dialog's buttons
    // begin, and well above this dialog's buttons.
    ASSERT_TRUE(InField(panel->width / 2, 60));
    for (int x = 0; x < panel->width; ++x) ASSERT_FALSE(InField(x, 129)) << x;

    const char* questions[] = {"InfoDialog.InfoMinPlayers.Msg",    "InfoDialog.ReallyResetProfile",
                               "Tutorial.PlayTutorialDialog.Text", "MoneyActionExecute.Move.Text",
                               "MoneyActionExecute.Sell.Text",     "MoneyActionExecute.Swap.Text"};
    for (const char* key : questions) {
        ExpectTextInsideTheField(key, [&] {
            dialog->SetTextHeadline(SceneAssets::Text(key));
            dialog->EnableCancel(true);
            keoMenuManager->Open("DialogConfirm", false, 0);
        });
    }
    const int width = dialog->GetWidth() - 40;
    const std::pair<const char*, const char*> folders[] = {
        {"notice", "~/quillabee"},
        {"notice-with-a-long-folder", "/srv/games/shared-folders/everybody/data/quillabee"},
    };
    for (const auto& folder : folders) {
        ExpectTextInsideTheField(folder.first, [&] {
            dialog->OpenNotice(SaveFailureNotice::Text(folder.second, App()->GetGameFont(), width));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTextFieldTest, testing::Values("en", "de"));

}  // namespace

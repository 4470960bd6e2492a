#ifndef MONEYACTIONSFIXTURE_H
#define MONEYACTIONSFIXTURE_H

#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "board/money/BarnPickButton.h"
#include "board/controls/BigButton.h"
#include "board/Board.h"
#include "board/layout/BoardLayout.h"
#include "board/controls/CoinButton.h"
#include "menus/DialogConfirm.h"
#include "board/trucks/FieldSelectionButton.h"
#include "board/trucks/MarketSelectionButton.h"
#include "board/trucks/TruckSlotButton.h"
#include "rules/GMMAMove.h"
#include "rules/GMMASwap.h"
#include "board/match/GameClient.h"
#include "rules/GameData.h"
#include "rules/GameServer.h"
#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetButton.h"
#include "board/money/MenuBarn.h"
#include "board/money/MenuBuy.h"
#include "board/money/MenuMoneyAction.h"
#include "board/money/MoneyActions.h"
#include "ai/QAIClient.h"
#include "rules/QGameSetup.h"
#include "app/QuillabeeApplication.h"
#include "SetupTestApp.h"
#include "scene/UIEventManager.h"
#include "board/zoo/WidgetZoo.h"

// The real game stopped at the owner's turn, a position arranged in all three copies of the game
// data, and the ways to compare them, for the money actions' tests.
namespace moneytest {

const int FRAME_LIMIT = 20000;
const unsigned short OWNER = 0;

inline Pad AnimalPad(ANIMAL_TYPE species, ANIMAL_GENDER gender = ANIMAL_GENDER_MALE) {
    return Pad::Animal(species, gender);
}

// What a seat holds, to compare the three copies of the game data and a position before and after.
struct Holdings {
    unsigned short coins = 0;
    std::vector<int> animals;  // per enclosure: species * 10 + count, 0 when empty
    std::vector<int> stalls;   // per enclosure: stalls
    std::vector<bool> active;
    std::vector<int> barn;  // the barn's pads as species or 100 + stall kind

    bool operator==(const Holdings& o) const {
        return coins == o.coins && animals == o.animals && stalls == o.stalls && active == o.active && barn == o.barn;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    out << "coins " << h.coins << " animals";
    for (int a : h.animals) out << ' ' << a;
    out << " stalls";
    for (int s : h.stalls) out << ' ' << s;
    out << " active";
    for (bool a : h.active) out << ' ' << a;
    out << " barn";
    for (int b : h.barn) out << ' ' << b;
    return out;
}

inline Holdings HoldingsOf(GameData& data, unsigned short seat) {
    Holdings h;
    Player* player = data.GetPlayer(seat);
    if (!player) return h;
    h.coins = player->coins;
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        Enclosure* enclosure = player->zooData.GetEnclosure(e);
        int species = 0;
        for (const EnclosureSlot& slot : enclosure->animalSlots) {
            if (slot.IsUsed()) species = slot.GetPad()->animalType;
        }
        h.animals.push_back(species * 10 + enclosure->GetAnimalCount());
        h.stalls.push_back(enclosure->GetMarketplaceCount());
        h.active.push_back(enclosure->IsActive());
    }
    for (unsigned short k = 0; k < player->zooData.barn.GetPadCount(); ++k) {
        const Pad* pad = player->zooData.barn.GetPad(k);
        h.barn.push_back(pad->type == PAD_TYPE_ANIMAL ? pad->animalType : 100 + pad->marketplaceType);
    }
    return h;
}

inline void EmptyZoo(Player& player) {
    for (int e = 0; e < ZooData::ENCLOSURE_COUNT; ++e) {
        Enclosure* enclosure = player.zooData.GetEnclosure(e);
        for (EnclosureSlot& slot : enclosure->animalSlots) slot.Clear();
        for (EnclosureSlot& slot : enclosure->marketplaceSlots) slot.Clear();
        enclosure->SetActive(e != ZooData::EXTRA_ENCLOSURE);
        enclosure->coinsGiven = false;
    }
    player.zooData.barn = Barn();
}

inline void Fill(Player& player, int enclosure, int count, ANIMAL_TYPE species) {
    Enclosure* target = player.zooData.GetEnclosure(enclosure);
    for (int i = 0; i < count; ++i) target->animalSlots[i].SetUp(Pad::Animal(species, ANIMAL_GENDER_NONE), nullptr);
}

inline void AddStall(Player& player, int enclosure) {
    Enclosure* target = player.zooData.GetEnclosure(enclosure);
    target->GetMarketplaceSlot(static_cast<unsigned short>(target->GetNextFreeMarketplaceSlotID()))
        ->SetUp(Pad::Marketplace(MARKETPLACE_TYPE_1), nullptr);
}

// A position: what the seats hold when the owner's turn begins. Every seat starts empty.
typedef std::function<void(GameData&)> Position;

// The real game with the owner in seat 0 and two computer seats, stopped at the owner's turn.
class MoneyActionsTest : public SetupTestApp {
protected:
    // The deal follows the seed, so every run meets the same match.
    void StartAtOwnersTurn(unsigned seed = 23) {
        ASSERT_TRUE(LaunchToMainMenu());
        ASSERT_NO_FATAL_FAILURE(StartMatchFromMainMenu({2, seed, false}));
        ASSERT_TRUE(RunUntil([&] { return OwnersTurnSettled(); })) << "the owner's turn never came";
    }

    // The same position in the server's, the board's and the computers' copy of the game data.
    void Arrange(const Position& position) {
        Board* board = TheBoard();
        for (GameData* data : {board->GetServer()->GetGameData(), &board->GetServer()->GetRecord(),
                               board->GetGameData(), &board->GetAIClient()->GetGameData()}) {
            for (unsigned short seat = 0; seat < data->GetPlayerCount(); ++seat) {
                EmptyZoo(*data->GetPlayer(seat));
                data->GetPlayer(seat)->coins = 0;
            }
            position(*data);
        }
        for (WidgetZoo* page : board->GetZooPages()) page->SyncWithZoo();
        board->UpdateGameUI();
    }

    template <typename Condition>
    bool RunUntil(Condition done, int limit = FRAME_LIMIT) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            harness->StepFrames(1);
        }
        return done();
    }

    Board* TheBoard() const { return App()->GetBoard(); }
    MoneyActions& Actions() const { return TheBoard()->GetMoneyActions(); }
    CLIENT_STATE State() const { return TheBoard()->GetClientState(); }
    KEOMenuBase* MenuNamed(const char* name) const { return keoMenuManager ? keoMenuManager->GetMenu(name) : nullptr; }

    bool WaitMenuOpen(const char* name) {
        return RunUntil(
            [&] {
                return MenuNamed(name) && MenuNamed(name)->IsOpen() && MenuNamed(name)->GetMenuState() == KEO_MENU_OPEN;
            },
            600);
    }

    // The coin flies to the middle, the menu opens, and the row is pressed.
    void ChooseRow(int row) {
        ASSERT_TRUE(TheBoard()->ButtonPress(BoardLayout::ID_COIN_BUTTON)) << "the coin button is not open";
        ASSERT_TRUE(WaitMenuOpen("MoneyAction"));
        auto* menu = dynamic_cast<MenuMoneyAction*>(MenuNamed("MoneyAction"));
        ASSERT_NE(nullptr, menu);
        ASSERT_TRUE(menu->IsRowAvailable(row)) << "row " << row;
        ASSERT_TRUE(menu->ButtonPress(MenuMoneyAction::ID_FIRST_ROW + static_cast<unsigned>(row)));
        ASSERT_TRUE(RunUntil([&] { return !MenuNamed("MoneyAction")->IsOpen(); }, 600));
    }

    void AnswerDialog(unsigned button) {
        ASSERT_TRUE(WaitMenuOpen("DialogConfirm")) << "no confirmation was asked";
        ASSERT_TRUE(MenuNamed("DialogConfirm")->ButtonPress(button));
    }

    void PressMenu(const char* name, unsigned id) {
        ASSERT_TRUE(WaitMenuOpen(name)) << name << " did not open";
        ASSERT_TRUE(MenuNamed(name)->ButtonPress(id)) << name << " refused button " << id;
    }

    // The echo is applied and the turn has passed on.
    void WaitForTurnEnd() {
        ASSERT_TRUE(RunUntil([&] { return TheBoard()->GetGameData()->currentPlayer != OWNER; }))
            << "the turn never ended";
    }

    // The board's copy and the computers' copy agree on every seat.
    void ExpectCopiesAgree() {
        Board* board = TheBoard();
        for (unsigned short seat = 0; seat < board->GetGameData()->GetPlayerCount(); ++seat) {
            EXPECT_EQ(HoldingsOf(*board->GetGameData(), seat), HoldingsOf(board->GetAIClient()->GetGameData(), seat))
                << "seat " << seat;
            EXPECT_EQ(HoldingsOf(*board->GetGameData(), seat), HoldingsOf(board->GetServer()->GetRecord(), seat))
                << "the server's record of seat " << seat;
        }
    }
    // The server keeps the barns that buy and release take pads out of.
    std::vector<int> ServerBarn(unsigned short seat) {
        return HoldingsOf(*TheBoard()->GetServer()->GetGameData(), seat).barn;
    }

    // The pick has slid in once the panel that chose its pad is gone.
    BarnPickButton* RestingPick() {
        EXPECT_TRUE(RunUntil(
            [&] {
                BarnPickButton* pick = Actions().GetBarnPick();
                return pick && !pick->IsMoving() && !MenuNamed("Barn")->IsOpen() && !MenuNamed("Buy")->IsOpen();
            },
            600))
            << "no barn pick came to rest";
        return Actions().GetBarnPick();
    }
    TKEOPoint<int> PickCentre() {
        BarnPickButton* pick = RestingPick();
        if (!pick) return TKEOPoint<int>();
        const TKEORect<int> rect = pick->GetPickRect();
        return TKEOPoint<int>(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    TKEOPoint<int> FieldCentre(int enclosure) const {
        const TKEORect<int> rect = TheBoard()->GetLayout()->enclosureFields[enclosure]->GetRectAbs();
        return TKEOPoint<int>(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    // The finger takes the pad up from the resting pick and holds it over the enclosure's field.
    void TakeUpPickOver(int enclosure) {
        const TKEOPoint<int> from = PickCentre();
        ASSERT_NE(0, from.x) << "no pad to take up";
        const TKEOPoint<int> to = FieldCentre(enclosure);
        harness->Press(from.x, from.y);
        harness->StepFrames(1);
        harness->Move((from.x + to.x) / 2, (from.y + to.y) / 2);
        harness->StepFrames(1);
        harness->Move(to.x, to.y);
        harness->StepFrames(2);
    }
    // The held pad is let go where the finger is, over that enclosure's field.
    void LetGoPickOver(int enclosure) {
        const TKEOPoint<int> at = FieldCentre(enclosure);
        harness->Release(at.x, at.y);
        harness->StepFrames(1);
    }

    Holdings Owner() { return HoldingsOf(*TheBoard()->GetGameData(), OWNER); }
    Holdings Seat(unsigned short seat) { return HoldingsOf(*TheBoard()->GetGameData(), seat); }
};

}  // namespace moneytest

#endif

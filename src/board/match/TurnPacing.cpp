#include "board/match/TurnPacing.h"

#include "board/seat/BoardGates.h"
#include "board/match/GameClient.h"
#include "board/zoo/ZooPager.h"
#include "scene/SceneHost.h"
#include "scene/UIEventManager.h"

namespace {

// The announcement of the next player turns to its page at once, the turn itself a little later.
const unsigned ANNOUNCED_VIEW_DELAY_MS = 200;
const unsigned SWITCH_VIEW_DELAY_MS = 500;

}  // namespace

TurnPacing::TurnPacing(ZooPager& zooPager, const BoardGates& boardGates, SceneHost& sceneHost)
    : pager(zooPager),
      gates(boardGates),
      host(sceneHost),
      switchPending(false),
      switchCountdown(0),
      nextPlayer(0),
      pendingNotices(0),
      answersSent(0) {}

void TurnPacing::Reset() {
    switchPending = false;
    switchCountdown = 0;
    pendingNotices = 0;
}

void TurnPacing::Announced(short seat, GameClient& client) {
    if (StepAnswers()) {
        client.DropAnnouncement();
        return;
    }
    if (seat >= 0) pager.ViewZooDelayed(static_cast<unsigned short>(seat), ANNOUNCED_VIEW_DELAY_MS);
    ++pendingNotices;
}

void TurnPacing::Switched(short seat) {
    if (seat >= 0) pager.ViewZooDelayed(static_cast<unsigned short>(seat), SWITCH_VIEW_DELAY_MS);
    nextPlayer = static_cast<unsigned short>(seat);
    switchPending = true;
    switchCountdown = SWITCH_COUNTDOWN_FRAMES;
}

bool TurnPacing::SwitchCompletes() {
    if (!switchPending) return false;
    if (switchCountdown > 0) {
        --switchCountdown;
        return false;
    }
    switchPending = false;
    return true;
}

bool TurnPacing::StepAnswers() const { return gates.StepRuns(); }

bool TurnPacing::IsSettled() const {
    UIEventManager* events = host.GetEventManager();
    if (events && events->IsUIEventActive()) return false;
    if (pager.IsSliding()) return false;
    return !pager.IsViewPending();
}

// The pacing of the whole match: the answer that lets the next turn begin leaves only once
// everything of the last turn has been shown.
void TurnPacing::AnswerNextPlayer(GameClient& client) {
    if (pendingNotices == 0) return;
    if (StepAnswers()) {
        pendingNotices = 0;
        client.DropAnnouncement();
        return;
    }
    if (!IsSettled()) return;
    if (client.AnswerAnnouncement()) {
        --pendingNotices;
        ++answersSent;
    }
}

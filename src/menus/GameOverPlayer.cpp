/*
 * Animates and draws one result row against the host's game clock. The two Show methods record a
 * start time, put off by their argument, and set a flag; Update then reads the clock once and
 * advances the count-up and the medal drop independently until each clears its own flag. Draw
 * changes none of this state and paints from the text, opacity and scale left by the last update.
 * Points and place are read while the animations run, so both must be set before the start times
 * are reached.
 */
#include "menus/GameOverPlayer.h"

#include "scene/CharacterPictures.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEOSurface.h"
#include "scene/SceneHost.h"
#include "scene/SceneAssets.h"
#include "scene/Tween.h"

#include <string>

namespace {

// Game-time readings are compared through their difference so that a clock near its wrap still
// orders them right.
bool Reached(unsigned now, unsigned start) { return static_cast<int>(now - start) >= 0; }

}  // namespace

GameOverPlayer::GameOverPlayer(SceneHost& screenHost, unsigned widgetId)
    : KEOWidget(widgetId),
      place(NO_PLACE),
      character(CHARACTER_NONE),
      playerID(0),
      visitorPoints(0),
      coins(0),
      counting(false),
      scoreSoundPlayed(false),
      shownPoints(0),
      countStart(0),
      medalAnimating(false),
      medalShown(false),
      medalOpacity(0.0f),
      medalScale(3.0f),
      medalStart(0),
      host(screenHost) {
    buffered = false;
}

GameOverPlayer::~GameOverPlayer() {}

void GameOverPlayer::ShowVisitorPointsSequence(unsigned delay) {
    // The old text stays until the start time is reached. The sound flag is reset so that a
    // repeated sequence plays its sound again.
    counting = true;
    scoreSoundPlayed = false;
    countStart = host.GetGameClock() + delay;
}

void GameOverPlayer::ShowMedalSquence(unsigned delay) {
    medalShown = false;
    medalAnimating = true;
    // Zero opacity keeps the medal undrawn through the delay, since Draw skips a running drop
    // whose opacity is still zero.
    medalOpacity = 0.0f;
    medalScale = 3.0f;
    medalStart = host.GetGameClock() + delay;
}

void GameOverPlayer::Update() {
    KEOWidget::Update();
    const unsigned now = host.GetGameClock();
    UpdateCountUp(now);
    UpdateMedalDrop(now);
}

void GameOverPlayer::UpdateCountUp(unsigned now) {
    if (!counting || !Reached(now, countStart)) return;
    if (!scoreSoundPlayed) {
        scoreSoundPlayed = true;
        host.PlaySound("SFX_52_Score");
    }
    const Tween<float> count(0.0f, static_cast<float>(visitorPoints), countStart, COUNT_UP_MS);
    // The last step assigns the points directly, so the row ends on the exact figure. Before that
    // the cast drops the fraction: 12.9 is shown as 12.
    if (count.IsFinished(now)) {
        shownPoints = visitorPoints;
        counting = false;
    } else {
        shownPoints = static_cast<unsigned short>(count.ValueAt(now));
    }
    pointsText = std::to_string(shownPoints);
}

void GameOverPlayer::UpdateMedalDrop(unsigned now) {
    if (!medalAnimating || !Reached(now, medalStart)) return;
    const Tween<float> fade(0.0f, 1.0f, medalStart, MEDAL_DROP_MS);
    if (fade.IsFinished(now)) {
        medalOpacity = 1.0f;
        medalScale = 1.0f;
        host.PlaySound(place == 1 ? "SFX_53_GameWon" : "SFX_04_Button_Click");
        medalAnimating = false;
        medalShown = true;
    } else {
        medalOpacity = fade.ValueAt(now);
        medalScale = Tween<float>(3.0f, 1.0f, medalStart, MEDAL_DROP_MS).ValueAt(now);
    }
}

const char* GameOverPlayer::MedalImageId() const {
    switch (place) {
        case 1: return "gameover_medal_place1";
        case 2: return "gameover_medal_place2";
        case 3: return "gameover_medal_place3";
        // A row outside the first three places, NO_PLACE included, gets null, and Draw then stops
        // before the medal.
        default: return nullptr;
    }
}

void GameOverPlayer::Draw(KEOGraphics* g) {
    if (!g) return;
    // The portrait goes first so that the frame is painted over it.
    const char* portrait = CharacterPictures::CardAvatar(character);
    if (portrait) g->DrawImage(SceneAssets::Image(portrait), 40, 30);
    const bool highlighted = place == 1 && medalShown;
    g->DrawImage(SceneAssets::Image(highlighted ? "gameover_player_back_hi" : "gameover_player_back"), 0, 0);

    g->PushState();
    g->SetFont(SceneAssets::Font("default_font"));
    g->DrawText(pointsText, 66, 133);
    g->PopState();

    const char* medalId = MedalImageId();
    if (!medalId) return;
    if (medalAnimating && medalOpacity != 0.0f) {
        g->PushState();
        g->SetOpacity(medalOpacity);
        g->DrawImageTransform(SceneAssets::Image(medalId), 39, 83, 0, medalScale, medalScale);
        g->PopState();
    } else if (medalShown) {
        g->DrawImage(SceneAssets::Image(medalId), 39, 83);
    }
}

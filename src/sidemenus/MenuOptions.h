#ifndef MENUOPTIONS_H
#define MENUOPTIONS_H

#include "ui/KEOMenuBase.h"
#include "scene/MenuCalledFromInGame.h"
#include "rules/QGameSetup.h"

class SceneHost;
class KEOGraphics;
class KEOSurface;
class KEOWidgetButton;
class KEOWidgetCheckBox;

// The options, registered as "Options": music and effect volumes in three levels, applied and
// stored in the game setup at once, and whether a new game offers the tutorial first. Opened
// from the main menu it slides in from the left and hands back to "Main"; opened from the pause
// menu it slides down from the top and hands back to "InGame" as soon as it starts closing.
class MenuOptions : public KEOMenuBase, public MenuCalledFromInGame {
public:
    static const unsigned BUTTON_MUSIC_0 = 47;
    static const unsigned BUTTON_EFFECTS_0 = 50;
    static const unsigned CHECKBOX_TUTORIAL = 53;
    static const unsigned SLIDE_MILLIS = 500;
    static const int LEVEL_COUNT = QGameSetup::VOLUME_LEVEL_COUNT;

    // The game setup is the host's.
    explicit MenuOptions(SceneHost& host);
    ~MenuOptions() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    void DrawAfter(KEOGraphics* g) override;
    bool ButtonPress(unsigned id) override;

    // Show a level on its row and apply its volume; other levels change nothing. The profile is
    // left alone.
    void SetMusicVol(int level);
    void SetEffectsVol(int level);
    // The next opening comes from the pause menu and returns there.
    void RaiseFlagCalledFromInGame() override;

    bool IsCalledFromInGame() const { return calledFromInGame; }
    KEOWidgetButton* GetMusicButton(int level) const { return musicButtons[level]; }
    KEOWidgetButton* GetEffectsButton(int level) const { return effectsButtons[level]; }
    KEOWidgetCheckBox* GetTutorialCheckBox() const { return tutorialCheckBox; }

private:
    KEOWidgetButton* AddLevelButton(unsigned id, int level, int x, int y);
    void ShowLevel(KEOWidgetButton* const (&row)[LEVEL_COUNT], int level);
    // Drops the widgets of an earlier opening whose close still waits (a pause holds the clock).
    void DropPendingClose();
    int ColumnX() const;
    void ForgetWidgets();

    bool calledFromInGame;
    KEOWidgetButton* musicButtons[LEVEL_COUNT];
    KEOWidgetButton* effectsButtons[LEVEL_COUNT];
    KEOWidgetCheckBox* tutorialCheckBox;
    KEOSurface* backgroundImage;
    QGameSetup* gameSetup;
    SceneHost& host;
};

#endif

#ifndef MENUMAIN_H
#define MENUMAIN_H

#include <optional>
#include <string>

#include "menus/Encyclopedia.h"
#include "menus/FittedText.h"
#include "ui/KEOMenuBase.h"
#include "core/TKEOPoint.h"
#include "scene/ScreenId.h"

class SceneHost;
class KEOFont;
class KEOGraphics;
class KEOSurface;
class KEOWidgetButton;
class QGameSetup;
class SpriteZooObject;

// The title menu over the start screen: a column of four buttons (play, shop, options, help)
// that drops in from the top, the owner's avatar and statistics bar (name, stars, medals) that
// rise from the bottom, and the encyclopedia panel that slides in from the left with the next
// animal's text and three animated sprites of it. Its buttons open the other front-end screens,
// which the application registers beside it. Every opening builds new widgets and sprites;
// closing deletes them.
class MenuMain : public KEOMenuBase {
public:
    static const unsigned BUTTON_PLAY = 114;
    static const unsigned BUTTON_SHOP = 115;
    static const unsigned BUTTON_OPTIONS = 116;
    static const unsigned BUTTON_AVATAR = 117;
    static const unsigned BUTTON_HELP = 118;
    static const unsigned SLIDE_MILLIS = 300;

    // The game setup is the host's.
    explicit MenuMain(SceneHost& host);
    ~MenuMain() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    void DrawAfter(KEOGraphics* g) override;
    bool ButtonPress(unsigned id) override;

    // The screen a button opens; none for an id that is not one of the menu's buttons.
    static std::optional<ScreenId> TargetMenu(unsigned buttonId);

    const TKEOPoint<float>& GetStatsPosition() const { return statsPosition; }
    const TKEOPoint<float>& GetAvatarPosition() const { return avatarPosition; }
    const TKEOPoint<float>& GetPanelPosition() const { return panelPosition; }
    const std::string& GetEntryTitle() const { return entryTitle; }
    const std::string& GetEntryText() const { return entryText; }
    const std::string& GetStarsText() const { return starsText; }
    const std::string& GetGoldText() const { return goldText; }
    const std::string& GetSilverText() const { return silverText; }
    const std::string& GetBronzeText() const { return bronzeText; }
    SpriteZooObject* GetAnimalSprite(int index) const { return animalSprites[index]; }
    KEOWidgetButton* GetButton(unsigned id) const;

private:
    KEOWidgetButton* CreateTextButton(unsigned id, const char* textKey);
    void CreateAvatarButton();
    void CreateAnimalSprites(ANIMAL_TYPE type);
    void ForgetAnimalSprites(bool removeThem);
    void StartSlide(const TKEOPoint<float>& fromA, const TKEOPoint<float>& toA, const TKEOPoint<float>& fromB,
                    const TKEOPoint<float>& toB, const TKEOPoint<float>& fromC, const TKEOPoint<float>& toC);
    void UpdateSlide();
    void DrawNumbers(KEOGraphics* g);
    struct Figure {
        const std::string* text;
        int right;
        int y;
        int fieldWidth;
    };
    void DrawFigure(KEOGraphics* g, KEOFont* gameFont, const Figure& figure, int ax, int ay);

    QGameSetup* gameSetup;
    TKEOPoint<float> statsPosition;
    TKEOPoint<float> avatarPosition;
    TKEOPoint<float> panelPosition;
    unsigned slideStart;
    TKEOPoint<float> fromA, fromB, fromC;
    TKEOPoint<float> toA, toB, toC;
    std::string entryTitle;
    std::string entryText;
    SpriteZooObject* animalSprites[3];
    // The sprites' ids in the menus' sprite manager, to find them again safely.
    unsigned animalSpriteIDs[3];
    Encyclopedia encyclopedia;
    KEOSurface* statsBar;
    FittedText shownName;
    std::string starsText;
    std::string goldText;
    std::string silverText;
    std::string bronzeText;
    KEOWidgetButton* optionsButton;
    KEOWidgetButton* playButton;
    KEOWidgetButton* shopButton;
    KEOWidgetButton* helpButton;
    KEOWidgetButton* avatarButton;
    SceneHost& host;
};

#endif

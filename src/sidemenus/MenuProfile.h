#ifndef MENUPROFILE_H
#define MENUPROFILE_H

#include <string>

#include "ui/KEOKeyboardListener.h"
#include "ui/KEOMenuBase.h"
#include "sidemenus/PlayerNameEdit.h"
#include "menus/ProfileResetListener.h"

class SceneHost;
class KEOGraphics;
class KEOSurface;
class KEOWidgetButton;
class QGameSetup;

// The owner's profile, registered as "Profile": the male or female avatar, the name typed on the
// keyboard (stored when Return ends the input) and the reset of the whole profile after the
// shared confirmation dialog. It slides in from the left, saves the profile when it starts to
// close and hands back to "Main".
class MenuProfile : public KEOMenuBase, public KEOKeyboardListener, public ProfileResetListener {
public:
    static const unsigned BUTTON_MALE = 131;
    static const unsigned BUTTON_FEMALE = 132;
    static const unsigned BUTTON_NAME = 133;
    static const unsigned BUTTON_RESET = 134;
    static const unsigned SLIDE_MILLIS = 500;

    // The game setup is the host's.
    explicit MenuProfile(SceneHost& host);
    ~MenuProfile() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    bool KeyPressed(std::string& key) override;
    void KeyInputEnded() override;
    bool ButtonPress(unsigned id) override;
    void ResetPlayersProfile() override;

    const std::string& GetEditName() const { return editName.GetText(); }
    KEOWidgetButton* GetNameField() const { return nameField; }
    KEOWidgetButton* GetMaleButton() const { return maleButton; }
    KEOWidgetButton* GetFemaleButton() const { return femaleButton; }

private:
    KEOWidgetButton* AddAvatarButton(unsigned id, const char* image, int x, const char* childName);
    void RefreshAvatars();
    void AskForReset();
    void ShowKeyboard(bool show);
    void ShowName();
    void DrawAvatarMarks(KEOGraphics* g);
    void ForgetWidgets();

    QGameSetup* gameSetup;
    KEOWidgetButton* maleButton;
    KEOWidgetButton* femaleButton;
    KEOWidgetButton* resetButton;
    KEOSurface* backgroundImage;
    PlayerNameEdit editName;
    KEOWidgetButton* nameField;
    SceneHost& host;
};

#endif

#ifndef MENUINSTRUCTIONS_H
#define MENUINSTRUCTIONS_H

#include "ui/KEOMenuBase.h"
#include "ui/KEOMouseMoveListener.h"
#include "scene/MenuCalledFromInGame.h"
#include "core/TKEOPoint.h"

class SceneHost;
class KEOGraphics;
class KEOSurface;
class KEOWidgetButton;

// The manual: three chapters of texts and pictures of the controls, one shown at a time and
// chosen by three tabs along the top, dragged up and down with a finger. It slides in from the
// left and, on its back button, slides out again and hands the screen back to the main menu
// ("Main") or, when the pause menu opened it, to the pause menu ("InGame").
//
// Every opening builds all of its widgets afresh (the hidden chapters too); closing has the
// widget manager delete them at the end of the frame, while the menu stays registered.
class MenuInstructions : public KEOMenuBase, public KEOMouseMoveListener, public MenuCalledFromInGame {
public:
    static const unsigned BUTTON_BACK = 58;
    static const unsigned BUTTON_CHAPTER1 = 67;
    static const unsigned BUTTON_CHAPTER2 = 68;
    static const unsigned BUTTON_CHAPTER3 = 69;
    static const int CHAPTER_COUNT = 3;
    // Where every chapter rests, and so the lowest its text can be dragged.
    static const int CHAPTER_X = 35;
    static const int CHAPTER_Y = 60;
    static const int BOTTOM_MASK_Y = 296;
    static const unsigned SLIDE_MILLIS = 500;

    explicit MenuInstructions(SceneHost& host);
    ~MenuInstructions() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    void DrawAfter(KEOGraphics* g) override;
    void MouseDrag(TKEOPoint<int>& start, TKEOPoint<int> previous, TKEOPoint<int> current, unsigned ms) override;
    bool ButtonPress(unsigned id) override;

    // The pause menu calls this right before it opens the manual.
    void RaiseFlagCalledFromInGame() override;
    bool IsCalledFromInGame() const { return calledFromInGame; }

    // chapter is 1, 2 or 3; anything else gives null or 0.
    KEOWidget* GetChapterWidget(int chapter) const;
    int GetChapterHeight(int chapter) const;
    KEOWidgetButton* GetChapterTab(int chapter) const;
    KEOWidget* GetShownChapterWidget() const { return shownChapterWidget; }
    int GetShownChapterHeight() const { return shownChapterHeight; }

private:
    void CreateChapter1();
    void CreateChapter2();
    void CreateChapter3();
    KEOWidget* AddChapterWidget(const char* name);
    KEOWidgetButton* AddButton(unsigned id, const char* normalImage, const char* pressedImage, int x, int y,
                               int heightTrim);
    void ShowChapter(int chapter);
    // Deletes the children that a closing in this same frame left waiting for the removal pass,
    // so a quick reopening never shows them beside the new ones.
    void DeletePendingChildren();
    // Opens "Main" with the focus and in front, as the end of a closing from the main menu.
    void ReturnToMainMenu();

    KEOSurface* backgroundSurface;
    KEOWidget* chapter1Widget;
    KEOWidget* chapter2Widget;
    KEOWidget* chapter3Widget;
    KEOWidget* shownChapterWidget;
    int chapter1Height;
    int chapter2Height;
    int chapter3Height;
    int shownChapterHeight;
    bool calledFromInGame;
    KEOWidgetButton* chapter1Tab;
    KEOWidgetButton* chapter2Tab;
    KEOWidgetButton* chapter3Tab;
    SceneHost& host;
};

#endif

#ifndef MANUALCOLUMN_H
#define MANUALCOLUMN_H

#include <string>

class KEOFont;
class KEOWidget;
class KEOWidgetButton;
class KEOWidgetTextBox;

// Stacks one chapter of the manual from top to bottom on its scroll widget: word-wrapped text
// boxes and, between them, icon buttons that only show a picture.
//
// A text that follows a text starts where that one ends. An icon starts 10 pixels below the end
// of the text above it and keeps an 80 x 80 touch box whatever its picture's size. The text
// after an icon starts a given distance below the icon's top, so it reaches into the icon's box
// and is drawn over it.
class ManualColumn {
public:
    static const int WRAP_WIDTH = 420;
    static const int ICON_GAP = 10;
    static const int ICON_BOX = 80;
    static const char* const TEXT_BOX_NAME;

    // The column does not own the scroll widget; every element it makes belongs to it.
    explicit ManualColumn(KEOWidget* scrollWidget);

    KEOWidgetTextBox* AddText(const std::string& fontId, const std::string& key);
    // textBelowOffset: how far below the icon's top the next text starts.
    KEOWidgetButton* AddIcon(unsigned id, const std::string& imageId, int x, const std::string& name,
                             int textBelowOffset);

    // The top of the last text box, which bounds how far the chapter scrolls up; 0 when empty.
    int GetLastTextY() const;

    // The font of that id; a missing one is logged and replaced by the default font, and null
    // only when that is missing too (its texts then measure 0 pixels and show nothing).
    static KEOFont* FontOrDefault(const std::string& fontId);

private:
    int NextTextY() const;

    KEOWidget* scrollWidget;
    KEOWidgetTextBox* lastTextBox;
    KEOWidgetButton* lastIcon;
    int textBelowLastIcon;
    // True while the element added last is an icon.
    bool lastWasIcon;
};

#endif

/*
 * Places texts and pictures by remembering the last text box, the last icon and which of the two
 * came last. AddText and AddIcon compute the new top from that memory and then update it, so the
 * order of the calls is the order on the screen.
 */
#include "sidemenus/ManualColumn.h"

#include "app/KEOApplication.h"
#include "gfx/KEOFont.h"
#include "core/KEOLogger.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidget.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetTextBox.h"
#include "scene/SceneAssets.h"

const char* const ManualColumn::TEXT_BOX_NAME = "Text box on scroll widget";

ManualColumn::ManualColumn(KEOWidget* widget)
    : scrollWidget(widget), lastTextBox(nullptr), lastIcon(nullptr), textBelowLastIcon(0), lastWasIcon(false) {}

KEOFont* ManualColumn::FontOrDefault(const std::string& fontId) {
    KEOFont* font = SceneAssets::Font(fontId);
    if (font) return font;
    const std::string& fallback = KEOApplication::DEFAULT_FONT_NAME;
    KEO_LOG_ERROR("No font '%s' for the manual; using '%s'.", fontId.c_str(), fallback.c_str());
    // When the missing font is the default itself, it is not looked up a second time.
    font = fontId == fallback ? nullptr : SceneAssets::Font(fallback);
    if (!font) KEO_LOG_ERROR("No font '%s' either; the manual's texts stay empty.", fallback.c_str());
    return font;
}

int ManualColumn::NextTextY() const {
    // An icon at 110 with an offset of 50 puts the text at 160, over the lower 30 pixels of the
    // icon's box (110 to 190).
    if (lastWasIcon && lastIcon) return lastIcon->y + textBelowLastIcon;
    if (lastTextBox) return lastTextBox->y + lastTextBox->GetTextHeight();
    return 0;
}

KEOWidgetTextBox* ManualColumn::AddText(const std::string& fontId, const std::string& key) {
    KEOWidgetTextBox* box = new KEOWidgetTextBox(FontOrDefault(fontId), WRAP_WIDTH, SceneAssets::Text(key));
    // The top is taken before lastTextBox changes; afterwards the box would be placed below
    // itself.
    box->y = NextTextY();
    lastTextBox = box;
    lastWasIcon = false;
    if (scrollWidget) scrollWidget->AddWidget(box, TEXT_BOX_NAME);
    return box;
}

KEOWidgetButton* ManualColumn::AddIcon(unsigned id, const std::string& imageId, int x, const std::string& name,
                                       int textBelowOffset) {
    KEOWidgetButton* icon = new KEOWidgetButton(id, nullptr);
    lastIcon = icon;
    // Counted from the last text, even if another icon stands between. A text at 0 that is 100
    // high puts the icon at 110; an empty column puts it at 10.
    int y = lastTextBox ? lastTextBox->y + lastTextBox->GetTextHeight() + ICON_GAP : ICON_GAP;
    icon->Resize(x, y, ICON_BOX, ICON_BOX);
    KEOSurface* picture = SceneAssets::Image(imageId);
    if (!picture) KEO_LOG_ERROR("No picture '%s' for the manual; its place stays empty.", imageId.c_str());
    icon->imageNormal = picture;
    icon->imagePressed = picture;
    textBelowLastIcon = textBelowOffset;
    lastWasIcon = true;
    if (scrollWidget) scrollWidget->AddWidget(icon, name);
    return icon;
}

int ManualColumn::GetLastTextY() const { return lastTextBox ? lastTextBox->y : 0; }

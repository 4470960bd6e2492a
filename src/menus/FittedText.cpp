/*
 * Remembers the last cut text together with its inputs, so that repeated calls with the same ones
 * skip the cutting.
 */
#include "menus/FittedText.h"

#include "menus/TextFit.h"

FittedText::FittedText() : font(nullptr), width(0), valid(false) {}

const std::string& FittedText::Fit(KEOFont* newFont, const std::string& text, int newWidth) {
    // valid forces the first cut, even when the first inputs equal the initial values.
    if (!valid || newFont != font || newWidth != width || text != source) {
        font = newFont;
        width = newWidth;
        source = text;
        fitted = TextFit::CutToWidth(font, text, width);
        valid = true;
    }
    return fitted;
}

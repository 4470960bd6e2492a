#include "menus/TextFit.h"

#include "gfx/KEOFont.h"

namespace {

// The first keep characters without the blanks at their end.
std::string Head(const std::string& text, std::string::size_type keep) {
    std::string head = text.substr(0, keep);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head;
}

}  // namespace

// A head with more characters is never narrower, so the longest one that fits with its ellipsis
// is found by bisection: a few measurements, however long the text, where trying one length after
// the other would measure a long name once per character.
std::string TextFit::CutToWidth(KEOFont* font, const std::string& text, int width) {
    if (!font || text.empty() || font->GetStringWidth(text) <= width) return text;
    const std::string ellipsis(1, ELLIPSIS);
    std::string::size_type fits = 0;
    std::string::size_type tooLong = text.size();
    while (tooLong - fits > 1) {
        const std::string::size_type keep = fits + (tooLong - fits) / 2;
        if (font->GetStringWidth(Head(text, keep) + ellipsis) <= width)
            fits = keep;
        else
            tooLong = keep;
    }
    const std::string head = Head(text, fits);
    if (!head.empty()) return head + ellipsis;
    return font->GetStringWidth(ellipsis) <= width ? ellipsis : std::string();
}

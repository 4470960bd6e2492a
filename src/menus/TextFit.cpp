#include "TextFit.h"

#include "KEOFont.h"

std::string TextFit::CutToWidth(KEOFont* font, const std::string& text, int width) {
    if (!font || font->GetStringWidth(text) <= width) return text;
    const std::string ellipsis(1, ELLIPSIS);
    std::string::size_type keep = text.size();
    while (keep > 0) {
        --keep;
        std::string head = text.substr(0, keep);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        if (head.empty()) break;
        std::string cut = head + ellipsis;
        if (font->GetStringWidth(cut) <= width) return cut;
    }
    return font->GetStringWidth(ellipsis) <= width ? ellipsis : std::string();
}

#ifndef TEXTFIT_H
#define TEXTFIT_H

#include <string>

class KEOFont;

// Fits a one-line text to the width of the strip it is drawn in, as a player expects of a long
// name: the whole text when it fits, else as many leading characters as fit followed by an
// ellipsis. Texts are single-byte (Latin-1 with the Windows-1252 extras of the baked fonts).
class TextFit {
public:
    static const char ELLIPSIS = '\x85';

    // Without a font the text is returned unchanged, since nothing can measure it.
    static std::string CutToWidth(KEOFont* font, const std::string& text, int width);
};

#endif

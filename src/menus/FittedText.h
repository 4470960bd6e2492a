#ifndef FITTEDTEXT_H
#define FITTEDTEXT_H

#include <string>

class KEOFont;

// A text drawn every frame in a strip of fixed width, cut to fit (TextFit) only when the text,
// the font or the width changes rather than once per frame.
class FittedText {
public:
    FittedText();

    const std::string& Fit(KEOFont* font, const std::string& text, int width);

private:
    KEOFont* font;
    int width;
    std::string source;
    std::string fitted;
    bool valid;
};

#endif

/*
 * Measures text as its byte count times a fixed width, and draws nothing: each line drawn is
 * appended to a public list in call order for a test to compare.
 */
#ifndef RECORDINGFONT_H
#define RECORDINGFONT_H

#include "gfx/KEOFont.h"

#include <string>
#include <vector>

// A font of fixed-width characters that remembers every line it is asked to draw.
class RecordingFont : public KEOFont {
public:
    struct Line {
        std::string text;
        int x, y;
        bool operator==(const Line& o) const { return text == o.text && x == o.x && y == o.y; }
    };

    explicit RecordingFont(int charWidth = 10, int lineHeight = 12) : KEOFont("recording", ""), charWidth(charWidth) {
        height = lineHeight;
    }

    // Bytes count, not glyphs: a two-byte UTF-8 character measures 20 at the default width.
    int GetStringWidth(const std::string& text) override { return charWidth * static_cast<int>(text.size()); }
    void DrawString(KEOGraphics*, const std::string& text, int x, int y) override { lines.push_back({text, x, y}); }

    std::vector<Line> lines;

private:
    int charWidth;
};

#endif

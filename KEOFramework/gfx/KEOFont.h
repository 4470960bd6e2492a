#ifndef KEOFONT_H
#define KEOFONT_H

#include "resources/KEOResource.h"

#include <string>

class KEOGraphics;
class TiXmlElement;

// A font resource. Text is a string of bytes, one character code per byte.
class KEOFont : public KEOResource {
public:
    KEOFont(const std::string& id, const std::string& filename);
    explicit KEOFont(TiXmlElement* element);

    int GetHeight() const { return height; }
    int GetLineSpacing() const { return lineSpacing; }

    virtual int GetCharWidth(const unsigned char& code);
    virtual int GetStringWidth(const std::string& text);
    // Draws one line with the pen at (x, y), the top of the line.
    virtual void DrawString(KEOGraphics* graphics, const std::string& text, int x, int y);

protected:
    int height;
    int lineSpacing;
};

#endif

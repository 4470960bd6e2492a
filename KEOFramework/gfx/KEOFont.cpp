/*
 * Supplies the fallback for fonts: text measures 0 and draws nothing unless a subclass overrides
 * these methods, as KEOBitmapFont does for strings.
 */
#include "gfx/KEOFont.h"

KEOFont::KEOFont(const std::string& id, const std::string& filename)
    : KEOResource(id, filename, KEO_RESOURCE_TYPE_FONT), height(0), lineSpacing(0) {}

KEOFont::KEOFont(TiXmlElement* element) : KEOResource(element, KEO_RESOURCE_TYPE_FONT), height(0), lineSpacing(0) {}

int KEOFont::GetCharWidth(const unsigned char&) { return 0; }

int KEOFont::GetStringWidth(const std::string&) { return 0; }

void KEOFont::DrawString(KEOGraphics*, const std::string&, int, int) {}

// Reads the input as a bitmap font descriptor, then measures text with the font.
#include "FuzzPlatform.h"
#include "FuzzScratchFile.h"
#include "gfx/KEOBitmapFont.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratchFile file("font.fnt");
    FuzzPlatform::Install(false);
    if (!file.Write(data, size)) return 0;
    KEOBitmapFont font("fuzz", file.Path());
    if (font.Load()) {
        static const std::string samples[] = {"", "A", "AVA Wo", std::string(300, 'W'), "\xff\x01\x7f"};
        for (const std::string& text : samples) font.GetStringWidth(text);
    }
    font.Free();
    return 0;
}

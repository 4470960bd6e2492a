/*
 * Finds a pair's kerning; an unlisted follower gives 0, adding no entry.
 */
#include "gfx/KEOFontCharInfo.h"

int KEOFontCharInfo::GetKerning(int next) const {
    TKEOHashMap<int, int>::const_iterator amount = kerning.find(next);
    return amount == kerning.end() ? 0 : amount->second;
}

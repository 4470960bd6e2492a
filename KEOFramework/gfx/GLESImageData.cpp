/*
 * Frees the pixel buffer and nulls the pointer, so a second call frees nothing.
 */
#include "gfx/GLESImageData.h"

#include <cstdlib>

void GLESImageData::Release() {
    std::free(data);
    data = nullptr;
}

/*
 * Sets up and copies the drawing state; the font is held as a plain pointer that the state never
 * deletes, so saved states share it.
 */
#include "gfx/KEOGraphicsState.h"

#include "gfx/KEOFont.h"
#include "resources/KEOResourceManager.h"

const char* const KEOGraphicsState::DEFAULT_FONT_NAME = "default_font";

// The cast also gives a null font when the named resource is of another type.
KEOGraphicsState::KEOGraphicsState()
    : color(KEOColor::WHITE),
      font(dynamic_cast<KEOFont*>(KEOResourceManager::SharedResourceManager()->GetResource(DEFAULT_FONT_NAME))),
      opacity(1.0f) {}

void KEOGraphicsState::RestoreFromState(const KEOGraphicsState& state) {
    color = state.color;
    font = state.font;
    clipRect = state.clipRect;
    translation = state.translation;
    opacity = state.opacity;
}

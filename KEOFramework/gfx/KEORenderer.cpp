/*
 * Keeps the pointer through which drawing code finds the renderer, and supplies the default way to
 * drop a render context.
 */
#include "gfx/KEORenderer.h"

KEORenderer* KEORenderer::sharedRenderer = nullptr;

KEORenderer::KEORenderer() {
    if (!sharedRenderer) sharedRenderer = this;
}

KEORenderer::~KEORenderer() {
    // Deleting a renderer that is not the shared one must leave the shared pointer alone.
    if (sharedRenderer == this) sharedRenderer = nullptr;
}

void KEORenderer::ForgetRenderContext(KEORenderContext* context) {
    if (context && GetRenderContext() == context) SetRenderContext(nullptr);
}

KEORenderer* KEORenderer::SharedRenderer() { return sharedRenderer; }

void KEORenderer::SetSharedRenderer(KEORenderer* renderer) { sharedRenderer = renderer; }

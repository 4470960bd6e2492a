/*
 * Fetches pictures, fonts and texts from the shared resource manager and messages, and builds
 * buttons from the pictures. Image and Font narrow the resource with a dynamic_cast, so an id of
 * the wrong kind gives null. The size helpers turn a null picture into the caller's fallback, so a
 * layout can be computed without it.
 */
#include "scene/SceneAssets.h"

#include "gfx/KEOFont.h"
#include "resources/KEOMessages.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"

KEOSurface* SceneAssets::Image(const std::string& id) {
    return dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
}

KEOFont* SceneAssets::Font(const std::string& id) {
    return dynamic_cast<KEOFont*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
}

std::string SceneAssets::Text(const std::string& key) { return KEOMessages::SharedMessages()->GetMessage(key); }

int SceneAssets::ImageWidth(KEOSurface* image, int fallback) {
    return image ? static_cast<int>(image->GetWidth()) : fallback;
}

int SceneAssets::ImageHeight(KEOSurface* image, int fallback) {
    return image ? static_cast<int>(image->GetHeight()) : fallback;
}

KEOWidgetButton* SceneAssets::PictureButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x,
                                            int y, int width, int height) {
    KEOWidgetButton* button = new KEOWidgetButton(id, listener);
    // One lookup serves all three looks. A null picture is assigned as it is, since the size comes
    // from the arguments.
    KEOSurface* surface = Image(image);
    button->imageNormal = surface;
    button->imagePressed = surface;
    button->imageDisabled = surface;
    button->Resize(x, y, width, height);
    return button;
}

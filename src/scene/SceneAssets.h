#ifndef SCENEASSETS_H
#define SCENEASSETS_H

#include <string>

class KEOButtonListener;
class KEOFont;
class KEOSurface;
class KEOWidgetButton;

// The assets every front-end and in-game screen reaches for: pictures and fonts by resource id,
// and the localised texts, with the few helpers that size and dress buttons from pictures. Each
// call looks the process-wide catalogue or texts up afresh, so a screen works (silently) while one
// is missing, as in unit tests. The sounds belong to the host (SceneHost::PlaySound).
class SceneAssets {
public:
    // Null, with nothing logged here, for an id the catalogue lacks or that is no picture.
    static KEOSurface* Image(const std::string& id);
    static KEOFont* Font(const std::string& id);
    static std::string Text(const std::string& key);

    // The width and height of a picture, or the fallback when the picture is missing.
    static int ImageWidth(KEOSurface* image, int fallback);
    static int ImageHeight(KEOSurface* image, int fallback);
    // A button with the same picture for its normal, pressed and disabled looks.
    static KEOWidgetButton* PictureButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x,
                                          int y, int width, int height);
};

#endif

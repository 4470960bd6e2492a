#ifndef GALLERYAPPLICATION_H
#define GALLERYAPPLICATION_H

#include "app/KEOApplication.h"
#include "resources/KEOMessages.h"

#include <string>
#include <vector>

class KEOAnimatedSurface;
class KEOFont;
class KEOGraphics;
class KEOSurface;

// Shows one scene of the bundle's art at a time, drawn through the same renderer, fonts and
// animations the game uses. Every resource a scene asks for is counted, so a screenshot of a
// scene with a missing picture is known to be wrong.
class GalleryApplication : public KEOApplication {
public:
    enum Scene { SCENE_PICTURES, SCENE_FONTS, SCENE_ANIMATIONS };

    GalleryApplication();

    void Init() override;
    void Update() override;
    void Draw() override;

    // Switches to scene; the extra animations of the animation scene are timed so that they are
    // halfway through showInMillis from now.
    void ShowScene(Scene scene, unsigned showInMillis);
    // Ids a scene asked for that did not load.
    const std::vector<std::string>& GetMissing() const { return missing; }

private:
    struct Extra {
        KEOAnimatedSurface* animation;
        unsigned startAt;
        bool started;
    };

    void DrawPictures(KEOGraphics& g);
    void DrawFonts(KEOGraphics& g);
    void DrawAnimations(KEOGraphics& g);
    void DrawLabel(KEOGraphics& g, const std::string& text, int centreX, int y);

    KEOSurface* Picture(const std::string& id);
    KEOFont* Font(const std::string& id);
    KEOAnimatedSurface* Animation(const std::string& id);
    void NoteMissing(const std::string& id);

    Scene scene;
    std::vector<KEOAnimatedSurface*> idles;
    std::vector<Extra> extras;
    KEOMessages german;
    std::vector<std::string> missing;
};

#endif

#ifndef MENUSERVICES_H
#define MENUSERVICES_H

#include <string>

class KEOButtonListener;
class KEOFont;
class KEOSurface;
class KEOWidgetButton;

// The few application services that every front-end and in-game menu reaches for: pictures and
// fonts by resource id, localised texts and button sounds. Each call looks the service up
// afresh, so a menu works (silently) while a service is missing, as in unit tests. The sounds
// belong to the host: a screen asks it through HostServices.
class MenuServices {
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

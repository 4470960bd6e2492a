#ifndef MENUSERVICES_H
#define MENUSERVICES_H

#include <string>

class KEOButtonListener;
class KEOFont;
class KEOSurface;
class KEOWidgetButton;
class QGameSetup;
class SceneHost;

// The few application services that every front-end and in-game menu reaches for: pictures and
// fonts by resource id, localised texts, button sounds and the game clock. Each call looks the
// service up afresh, so a menu works (silently) while a service is missing, as in unit tests.
// App, GameSetup, SaveProfile, PlaySound, PlaySoundDelayed and GameTime reach the shared
// application and are kept for the callers that are not handed a host; a screen that holds its
// host asks it through HostServices.
class MenuServices {
public:
    static SceneHost* App();
    static QGameSetup* GameSetup();
    // Writes the profile file; a failure (the old file is kept as it was) is told to the
    // application, which lets the player know. False for no setup or a failed save.
    static bool SaveProfile(QGameSetup* setup);

    // Null, with nothing logged here, for an id the catalogue lacks or that is no picture.
    static KEOSurface* Image(const std::string& id);
    static KEOFont* Font(const std::string& id);
    static std::string Text(const std::string& key);
    // Plays an effect through the application's sound player with no minimum interval.
    static void PlaySound(const std::string& id);
    // Starts the effect delayMs from now, on the clock that runs on while the game is paused.
    static void PlaySoundDelayed(const std::string& id, unsigned delayMs);
    // The overall time of the application's game clock; the monotonic clock without one.
    static unsigned GameTime();

    // The width and height of a picture, or the fallback when the picture is missing.
    static int ImageWidth(KEOSurface* image, int fallback);
    static int ImageHeight(KEOSurface* image, int fallback);
    // A button with the same picture for its normal, pressed and disabled looks.
    static KEOWidgetButton* PictureButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x,
                                          int y, int width, int height);
};

#endif

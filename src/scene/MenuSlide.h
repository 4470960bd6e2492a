#ifndef MENUSLIDE_H
#define MENUSLIDE_H

class KEOMenuBase;
class SceneHost;

// The open and close states of a menu that slides in and out, stepped on the game clock: an
// opening menu is open once its slide has stopped; a closing one leaves the menu manager once
// its slide out has had its time.
class MenuSlide {
public:
    // Marks the menu as closing from the host's game time; the caller starts the slide out.
    static void StartClosing(KEOMenuBase* menu, const SceneHost& host);
    // The step of one frame at the host's game time. True on the frame the closing menu has left
    // the host's menu manager (a host without one has none to leave); its state is closed by then,
    // and what follows the close is the caller's.
    static bool Step(KEOMenuBase* menu, unsigned closeMillis, const SceneHost& host);
};

#endif

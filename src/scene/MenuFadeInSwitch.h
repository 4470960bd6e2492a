#ifndef MENUFADEINSWITCH_H
#define MENUFADEINSWITCH_H

// A menu whose next opening can be told to show it at once, without its fade-in. The pause menu
// is one: a side menu opened from it hands the screen back this way, so the paused board does
// not flicker behind the returning pause menu.
class MenuFadeInSwitch {
public:
    virtual void RaiseIgnoreFadeInFlag() = 0;

protected:
    ~MenuFadeInSwitch() = default;
};

#endif

#ifndef PROFILERESETLISTENER_H
#define PROFILERESETLISTENER_H

// Told when the player has confirmed the reset of the whole profile, after the profile was
// cleared; the screen that asked shows the defaults again.
class ProfileResetListener {
public:
    virtual void ResetPlayersProfile() = 0;

protected:
    ~ProfileResetListener() = default;
};

#endif

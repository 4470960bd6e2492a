/*
 * Forwards a screen's requests to the host it was built with, which must outlive this object
 * because only a reference is kept.
 */
#include "scene/HostServices.h"

#include "audio/KEOSoundPlayer.h"
#include "rules/QGameSetup.h"
#include "scene/SceneHost.h"

QGameSetup* HostServices::Setup() const { return host.GetGameSetup(); }

bool HostServices::SaveProfile(QGameSetup* setup) const {
    if (!setup) return false;
    // Only a failed write reaches ProfileNotSaved; a null setup has already returned false without
    // telling the host.
    if (setup->DoSave()) return true;
    host.ProfileNotSaved();
    return false;
}

void HostServices::PlaySound(const std::string& id) const { host.PlaySound(id); }

void HostServices::PlaySoundDelayed(const std::string& id, unsigned delayMs) const {
    if (KEOSoundPlayer* player = host.GetSoundPlayer()) player->PlayDelayed(id, delayMs);
}

unsigned HostServices::GameTime() const { return host.GetGameClock(); }

/*
 * Passes one BundlePlan through eight Add functions in turn, so the order of the calls fixes the
 * order in which entries and jobs are listed.
 */
#include "BundleContents.h"

#include "BundlePlan.h"
#include "BitmapFonts.h"
#include "BoardArt.h"
#include "EventArt.h"
#include "MenuArt.h"
#include "Music.h"
#include "PadArt.h"
#include "SoundEffects.h"
#include "SpriteSheets.h"

namespace BundleContents {

void Plan(BundlePlan& plan) {
    BitmapFonts::Add(plan);
    MenuArt::Add(plan);
    BoardArt::Add(plan);
    EventArt::Add(plan);
    PadArt::Add(plan);
    SpriteSheets::Add(plan);
    SoundEffects::Add(plan);
    Music::Add(plan);
}

}  // namespace BundleContents

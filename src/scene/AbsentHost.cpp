/*
 * Falls back to one static silent host when Shared() yields null, so callers get a reference
 * without a null check.
 */
#include "scene/AbsentHost.h"

SceneHost& AbsentHost::SharedOrAbsent() {
    static AbsentHost absent;
    SceneHost* shared = Shared();
    return shared ? *shared : absent;
}

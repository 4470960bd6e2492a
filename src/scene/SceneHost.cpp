#include "scene/SceneHost.h"

#include "app/KEOApplication.h"
#include "core/KEOTimer.h"

SceneHost* SceneHost::Shared() { return dynamic_cast<SceneHost*>(KEOApplication::SharedApplication()); }

UIEventManager* SceneHost::Events() {
    SceneHost* host = Shared();
    return host ? host->GetEventManager() : nullptr;
}

unsigned SceneHost::GetGameTime() {
    KEOApplication* app = KEOApplication::SharedApplication();
    if (app && app->gameTimer) return app->gameTimer->GetOverallTime();
    return KEOTimerGetMillis();
}

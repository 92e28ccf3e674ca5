#pragma once

#include "match/MatchController.h"
#include "match/SceneController.h"

namespace Game {

/// The match that was prepared last; none before the first.
inline Engine::Ref<MatchController> CurrentMatch() {
    const Engine::Ref<SceneController> scene = SceneController::TryInstance();
    return scene ? scene->MatchController() : nullptr;
}

} // namespace Game

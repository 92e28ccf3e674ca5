/*
 * Looks up scene points for the bots and falls back when the scene lacks them, so callers need not
 * know which kind of scene they run in.
 */
#include "coinrush/CoinRushSceneData.h"

#include "coinrush/CoinRushController.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "match/SceneController.h"

namespace Game::CoinRush {
using namespace Engine;

const std::vector<Ref<SceneObject>>& CoinRushSceneData::GetWaypoints() {
    // Static, so the reference handed out stays valid after the call.
    static const std::vector<Ref<SceneObject>> none;
    const Ref<CoinRushSceneData> data = TryInstance();
    return data ? data->Waypoints : none;
}

Ref<SceneObject> CoinRushSceneData::GetPlayer() {
    if (const Ref<SceneController> scene = SceneController::TryInstance()) {
        const Ref<CoinRushController> rush = scene->CoinRushController();
        // With a scene controller present, a missing rush or player gives null, not the mock.
        if (!rush || !rush->Player())
            return nullptr;
        return &rush->Player()->Owner();
    }
    const Ref<CoinRushSceneData> data = TryInstance();
    return data ? data->MockPlayer : nullptr;
}

} // namespace Game::CoinRush

/*
 * Steers a Coin Rush by looking at the scene afresh on each call, keeping no target between calls.
 * IsUnderWay has to hold before Act is called, since Act uses the controller and its player
 * without checking them, whereas Score copes with a missing controller by giving 0.
 */
#include "playtest/CoinRushPlayer.h"

#include "coinrush/CoinRushController.h"
#include "coinrush/bots/CoinRushAgentController.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "match/SceneController.h"
#include "playtest/Thumb.h"

namespace Playtest {

using namespace Engine;
using namespace Game;
using namespace Game::CoinRush;

namespace {

Ref<CoinRushController> Rush() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    return scene ? scene->CoinRushController() : nullptr;
}

} // namespace

bool CoinRushPlayer::IsUnderWay() {
    const Ref<CoinRushController> rush = Rush();
    return rush && rush->IsMatchStarted() && rush->Player();
}

void CoinRushPlayer::Act(Thumb& thumb) {
    const Ref<CoinRushController> rush = Rush();
    const Vec3 self = rush->Player()->Owner().Position();
    std::optional<Vec3> nearest;
    for (const Ref<CoinRushCharacterBehaviour>& bot : rush->SpawnController->Bots()) {
        if (!bot || !bot->Owner().ActiveInHierarchy())
            continue;
        const auto* agent = bot->Owner().Get<CoinRushAgentController>();
        // A knocked-down bot would otherwise stay the nearest and hold the player beside it.
        if (!agent || agent->IsKnockedDown())
            continue;
        const Vec3 at = bot->Owner().Position();
        // Distances leave out height, and of two equally near bots the earlier in the list is
        // kept.
        if (!nearest || glm::length(Math::Flat(at - self)) < glm::length(Math::Flat(*nearest - self)))
            nearest = at;
    }
    // With nothing to chase it runs back to the middle, where the next wave will come.
    const Vec3 way = Math::Flat((nearest ? *nearest : Vec3{}) - self);
    // Closer than half a unit no new direction is given, as a tiny offset would make the heading
    // jump about.
    if (glm::length(way) > 0.5f)
        thumb.Steer(Math::Normalized(way));
}

Json CoinRushPlayer::Score() const {
    const Ref<CoinRushController> rush = Rush();
    return Json(rush ? rush->EarnedCoin() : 0);
}

} // namespace Playtest

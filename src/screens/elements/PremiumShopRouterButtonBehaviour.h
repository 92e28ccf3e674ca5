#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Shows its object, a way into the premium shop, once the shop is ready and the player has reached the level that the
/// settings name. What a click does is its button's own.
class PremiumShopRouterButtonBehaviour : public Engine::Component {
public:
    int BlockedTillLevel = 4; ///< From the settings, once the game has initialised.

    void LevelChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetUp();

    bool _initialized = false;
};

} // namespace Game

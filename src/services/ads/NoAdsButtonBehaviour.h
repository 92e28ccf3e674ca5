#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Game {

/// Offers the purchase that ends the ads, and hides once they are off.
class NoAdsButtonBehaviour : public Engine::Component {
public:
    static constexpr const char* ProductId = "quintor_removeads";

    /// What a click does while online; the default buys.
    std::function<void()> OnClickHandler;

    /// The click, which the layout binds. Without a connection it gives notice instead.
    void OnClick();
    static void DefaultClickHandler();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnStateChanged();
};

/// The game's no-ads button, which lets the press show before the store's sheet.
class GameNoAdsBehaviour : public NoAdsButtonBehaviour {
protected:
    void OnCreate() override;
};

} // namespace Game

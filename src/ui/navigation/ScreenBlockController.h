#pragma once

#include "ui/navigation/ScreenBlockerBehaviour.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Game {

/// Swallows all touches until a view opens or an ad answers. It does not act on the blocker buttons' announcements:
/// a block whose event never came would lock the player out.
class ScreenBlockController : public Engine::Component {
public:
    Engine::Ref<Engine::Image> BlockingImage; ///< Enabled for as long as the block lasts.

    void BlockScreen(ScreenBlockType type);
    void RemoveScreenBlock();

private:
    template <class... Args>
    void ReleaseOn(Engine::Event<Args...>& event) {
        event.Subscribe(_block.get(), [this](Args...) { RemoveScreenBlock(); });
    }

    std::unique_ptr<Engine::Object> _block; ///< Owns the block's subscriptions, which so end together.
};

} // namespace Game

#pragma once

#include "engine/scene/Component.h"

namespace Game::CoinRush {

class CoinRushCharacterBehaviour;

/// What steers a Coin Rush runner: the finger's or a bot's. Knock-downs travel through its two events.
class CoinRushCharacterController : public Engine::Component {
public:
    /// The notifier, then the controller that it touched.
    static inline Engine::StaticEvent<CoinRushCharacterController&, CoinRushCharacterController&>
        TriggerEnterNotification;
    /// The knocked-down controller, then the one that knocked it down.
    static inline Engine::StaticEvent<CoinRushCharacterController&, CoinRushCharacterController&> RagdolledNotification;

    Engine::Ref<CoinRushCharacterBehaviour> Character() const { return _character; }
    void SetCharacter(CoinRushCharacterBehaviour& character) { _character = &character; }

    void NotifyTriggerEnter(CoinRushCharacterController& other) { TriggerEnterNotification.Raise(*this, other); }
    void NotifyRagdollEnabled(CoinRushCharacterController& other) { RagdolledNotification.Raise(*this, other); }

protected:
    Engine::Ref<CoinRushCharacterBehaviour> _character;
};

} // namespace Game::CoinRush

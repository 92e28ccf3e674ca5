#pragma once

#include "engine/core/Math.h"
#include "framework/SingletonBehaviour.h"

#include <vector>

namespace Game {

class BallBehaviour;
class CharacterBehaviour;

/// Decides, from what touches what, who has the ball and who falls. The ball's contacts are settled at once, those
/// between opponents at the end of the frame.
class CollisionResolveBehaviour : public Orvanta::SingletonBehaviour<CollisionResolveBehaviour> {
public:
    /// Equal to the same two in the other order.
    struct CollisionPair {
        Engine::Ref<CharacterBehaviour> Character1;
        Engine::Ref<CharacterBehaviour> Character2;

        bool operator==(const CollisionPair& other) const {
            return (Character1 == other.Character1 && Character2 == other.Character2) ||
                   (Character1 == other.Character2 && Character2 == other.Character1);
        }
    };

    static inline Engine::StaticEvent<CharacterBehaviour&, bool> SuccessfulTackle; ///< The tackler; whether it slid.

    /// From whom and to whom; either may be null.
    static inline Engine::StaticEvent<CharacterBehaviour*, CharacterBehaviour*, BallBehaviour&> BallTransferred;

    void RegisterEvents();
    void UnregisterEvents();
    void Clear();

    void OnBallCollidedWithPlayer(Engine::Collider& collider, BallBehaviour& ball);
    void OnCharacterCollided(CharacterBehaviour& char1, CharacterBehaviour& char2);
    void ResolvePlayerCollision(const CollisionPair& pair);

    /// A loose ball is taken from any direction, a held one only within the player's snapping angle.
    static bool CheckPlayerAbleToCatch(const CharacterBehaviour& player, Engine::Vec3 ballPosition, float& angle);
    static void TransferBall(CharacterBehaviour* current, CharacterBehaviour* next, BallBehaviour& ball);

    /// 1 when the first has the higher tackle priority, -1 when the second has, else 0.
    static int TackleBias(CharacterBehaviour& first, CharacterBehaviour& second);

    void OnLateUpdate() override;

private:
    static void KickAway(CharacterBehaviour& slider, BallBehaviour& ball);
    static void Tackle(CharacterBehaviour& tackler, CharacterBehaviour& victim);

    std::vector<CollisionPair> _collisionPairs;
    std::vector<Engine::Ref<CharacterBehaviour>> _receivers; ///< Already knocked over in this settlement.
};

} // namespace Game

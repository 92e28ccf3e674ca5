#pragma once

#include "characters/CharacterStates.h"
#include "characters/input/PlayerIndicator.h"

namespace Game {

class CharacterBehaviour;

/// The indicator of the human's match character. Its arrow shows while the character is under way, except from a goal
/// to the next kick-off.
class PlayerBottomView final : public PlayerIndicator<CharacterBehaviour> {
public:
    void Initialize(Engine::Camera& gameCam, CharacterBehaviour& character) override;

private:
    float GetFillAmount() override;
    Engine::Vec3 GetForward() const override;

    void OnStateChanged(CharacterBehaviour& character, CharacterStates state);
    void SetAwaitingKickOff(bool awaiting);

    bool _awaitingKickOff = false;
};

} // namespace Game

#pragma once

#include "characters/CharacterController.h"
#include "characters/CharacterStates.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Game {

struct CharacterStats;
struct GameUpgrades;

/// Lets the finger drive one character: a drag runs and charges, and letting go shoots or slides. One for each match.
class PlayerController final : public CharacterController {
public:
    static inline const std::string ResetPlayerKey = "ResetPlayerForNoInput";

    Engine::Event<bool> FullyCharged;      ///< False whenever the charge is lost.
    Engine::Event<bool> FuryModeActivated; ///< Repeats itself: the body raises it at every change of pace.

    PlayerController();
    void Dispose();

    Engine::Ref<CharacterBehaviour> GetPlayer() const { return _player; }

    static CharacterStats PlayerUpgradeHandler(const CharacterStats& stats, const GameUpgrades& upgrades);

private:
    CharacterActions OnAssumeControl(CharacterBehaviour& character) override;
    void OnDismissControl(CharacterBehaviour& character) override;
    CharacterActions MakeActions();
    void CreateBottomView();
    void DestroyBottomView();
    void InitializePlayer();
    void DisposePlayer();
    void OnFirstStateChange(CharacterBehaviour& character, CharacterStates state);
    void PublishFuryModeActivatedEvent(bool active) { FuryModeActivated.Raise(active); }
    void LoseCharge();

    void OnMatchStarted() { TurnOnInput(); }
    void TurnOnInput();
    void TurnOffInput();
    void OnDragBegin(Engine::Vec3 pressPosition);
    void OnDrag(Engine::Vec3 worldDirection, Engine::Vec3 screenDirection);
    void OnDragEnd();
    void OnPointerUp();

    // The character's actions.
    void StartMatch();
    bool HandleTackle(bool sliding);
    float TacklePriority();
    void RecoverFromTackle();
    void RecoverFromSlide();
    void CatchBall();
    void DropBall();
    void CelebratingSlide(float power);
    void SlideTackle();
    void Shoot();
    void OnFullyCharged();
    void ResetPlayer();
    void DisposeCharacter();

    Engine::Ref<CharacterBehaviour> _player;
    Engine::Ref<Engine::SceneObject> _bottomViewObject;
    bool _inputEnabled = false;
    bool _matchStart = false;
};

} // namespace Game

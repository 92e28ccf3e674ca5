/*
 * Enabling grows the text and shrinks it back, and disabling stops that and returns it to scale
 * zero.
 */
#include "match/presentation/TimeUpAnimBehaviour.h"

#include "data/GameConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace Game {
using namespace Engine;

void TimeUpAnimBehaviour::OnEnable() {
    // Three quarters of CelebratingTime for each way: with 2 seconds, 1.5 out and 1.5 back.
    const float seconds = GameConfig::Instance().CelebratingTime * 3.0f * 0.25f;
    Tween::Scale(TimesUpText->Owner(), Vec3(1), seconds).WithEase(Ease::OutBack).WithLoops(2, LoopMode::Yoyo);
}

void TimeUpAnimBehaviour::OnDisable() {
    TimesUpText->SetTint(Colors::White);
    Tween::KillAll(TimesUpText->Owner());
    TimesUpText->Owner().SetLocalScale({});
}

} // namespace Game

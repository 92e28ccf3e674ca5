/*
 * Enabling the banner starts two tweens, one on the scale of the label's object and one that
 * flashes the label's tint without end. Disabling kills both and restores tint and scale, so the
 * next run starts from rest.
 */
#include "match/presentation/GoalAnimBehaviour.h"

#include "data/GameConfig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float FlashSeconds = 1.0f;
constexpr float FlashCount = 15.0f;
constexpr float FlashAlpha = 191.0f / 255.0f;

} // namespace

void GoalAnimBehaviour::OnEnable() {
    GoalText->SetText(Localization::Translate("InGameTextsFetch/GoalText"));
    for (const Ref<ParticleSystem>& confetti : Confetties)
        confetti->Play();
    // Each way takes half of CelebratingTime: with 4 seconds, the text grows for 2 and shrinks for
    // 2.
    Tween::Scale(GoalText->Owner(), Vec3(1), GameConfig::Instance().CelebratingTime * 0.5f)
        .WithEase(Ease::OutBack)
        .WithLoops(2, LoopMode::Yoyo);

    // Each flash goes one way, the next one back.
    const auto flash = [text = GoalText, from = GoalText->Tint()](float progress) {
        // A triangle wave: progress times 15 gives 0 at 0, 1 at 1 and 0 again at 2. The odd count
        // ends on 1, where the yoyo turns back without a jump.
        const float amount = 1.0f - std::abs(Math::Repeat(progress * FlashCount, 2.0f) - 1.0f);
        text->SetTint(Math::Lerp(from, Colors::White.WithAlpha(FlashAlpha), amount));
    };
    Tween::Run(GoalText.Get(), FlashSeconds, flash).WithEase(Ease::Linear).WithLoops(Tween::Forever, LoopMode::Yoyo);
}

void GoalAnimBehaviour::OnDisable() {
    Tween::KillAll(*GoalText);
    Tween::KillAll(GoalText->Owner());
    GoalText->SetTint(Colors::White);
    GoalText->Owner().SetLocalScale({});
}

void GoalAnimBehaviour::KickOffReset() {
    OnDisable();
    Owner().SetActive(false);
}

} // namespace Game

/*
 * Builds the play button with outlines behind it, and a one-state graph whose behaviour grows and
 * fades those outlines without end. The outlines are shared by the button's element and the
 * behaviour.
 */
#include "content/ui/widgets/PlayButton.h"

#include "content/ui/theme/Buttons.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Time.h"

namespace Game {
using namespace Engine;

namespace {

constexpr int WaveCount = 2;
constexpr float WaveSeconds = 1.8f;
constexpr float WaveSpread = 90.0f;
constexpr float WaveAlpha = 0.7f;

class SpreadWaves : public StateBehaviour {
public:
    explicit SpreadWaves(std::vector<Ref<Image>> waves) : _waves(std::move(waves)) {}

    void OnStateUpdate() override {
        _age += Time::DeltaTime();
        float lag = 0.0f;
        for (const Ref<Image>& wave : _waves) {
            // Each wave starts 1 / WaveCount of a cycle after the one before: with two waves of
            // 1.8 seconds, the second leaves at 0.9. Until then the maximum holds its progress at
            // zero, where the outline is 4 units smaller than the button.
            const float progress = Math::Repeat(std::max(_age / WaveSeconds - lag, 0.0f), 1);
            wave->Area().SetSizeDelta(Vec2(WaveSpread * progress - 4));
            wave->SetAlpha(WaveAlpha * (1 - progress));
            lag += 1.0f / WaveCount;
        }
    }

private:
    std::vector<Ref<Image>> _waves;
    float _age = 0.0f;
};

} // namespace

Built<PlayButtonElement> AddPlayButton(Node parent) {
    const auto button = AddButton<PlayButtonElement>(parent, "Play", {.Size = {660, 216}, .Term = "Menu/Play"});
    for (int index = 0; index < WaveCount; ++index) {
        const auto wave = AddOutline(button, "Wave", Theme::White.WithAlpha(0), 64, 8);
        // First among the children, so that the button's own parts are drawn over the wave.
        wave.Object().SetSiblingIndex(0);
        button->Waves.push_back(wave);
    }

    // The capture copies the list, so this has to follow the loop that fills it.
    const StateGraph::State normal{
        .Name = "Normal", .Behaviour = [waves = button->Waves] { return std::make_unique<SpreadWaves>(waves); }};
    const StateGraph graph{.Name = "PlayButton", .Layers = {{.States = {normal}}}};
    button->Animator = button.Add<StateMachine>(std::make_shared<StateGraph>(graph));
    return button;
}

} // namespace Game

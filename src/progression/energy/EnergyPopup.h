#pragma once

#include "ui/navigation/PopupView.h"

namespace Engine {
class AnchoredRect;
class Label;
} // namespace Engine

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class GameRewardedButtonElement;
template <class T>
class Built;

/// Asks for energy when a match cannot start, shows when the next unit comes and offers units for a video. It closes
/// itself after the video, whatever became of it, and leaves any other popup alone.
class EnergyPopup : public Orvanta::PopupView {
public:
    static inline Engine::StaticEvent<bool> RewardedAdWatchedForEnergy; ///< Whether the video was watched.
    static inline Engine::StaticEvent<bool> EnergyPopupClosed;          ///< Whether a video was watched meanwhile.

    Engine::Ref<Engine::Label> TitleText;
    Engine::Ref<Engine::Label> RemainingNumericTimeText;
    Engine::Ref<Engine::Label> RemainingTimeText;
    Engine::Ref<Engine::Label> GetEnergyText;
    Engine::Ref<GameRewardedButtonElement> RewardedEnergyButton;

    void Open(const Orvanta::PopupParams& parameters) override;
    void Close() override;
    void OnVideoFinished(Orvanta::RewardedVideoResult result);

protected:
    void OnUpdate() override;

private:
    friend EnergyPopup& BuildEnergyPopup(Built<Engine::AnchoredRect> root); // wires the view

    Engine::Ref<Engine::Label> _rewardedEnergyAmounText; ///< "+" and the units a video gives.
    bool _rewardedWatched = false;
};

} // namespace Game

#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/SingletonBehaviour.h"

#include <string>

namespace Game {

/// Play energy: a match from the menu or after a result costs a unit, and a unit comes back every "energyRegenTime"
/// minutes of real time, also while the game is closed. The clock is the time of the last unit that came back.
class EnergyController : public Orvanta::SingletonBehaviour<EnergyController> {
public:
    /// The previous energy and the current one; raised whenever it is set, also to the same value.
    Engine::Event<int, int> EnergyChanged;

    /// Adds what came back while the game was closed and starts the countdown. Only when energy is switched on.
    void Initialize();

    /// The remote switch as it was at `Initialize`; false when that never ran, so that play costs nothing.
    bool EnergyEnabled() const { return _energyEnabledOnInitialize; }

    int GetCurrentEnergy() const;
    /// Clamps to 0..maximum and recomputes the countdown.
    void SetCurrentEnergy(int value);

    /// Takes `amount` units; false, with nothing taken, when fewer are left.
    bool SpendEnergy(int amount);

    /// Seconds until the next unit; 0 at the maximum.
    double RegenTimer() const { return _regenTimer; }

    void ResetTimer();
    void CalculateAccumulatedEnergy();
    /// The whole units that came back since `lastGivenTime`, at most the maximum, and the minutes left over.
    static int CalculateAccumulatedEnergyByTime(Engine::DateTime lastGivenTime, float& timeCarried);
    /// Seconds until the next unit from the clock; negative when it is overdue.
    static double CalculateRemainingTime();
    /// "h:m:s" without leading zeros.
    static std::string GetTimeFormat(Engine::DateTime time);

    /// Minutes per unit; a setting that is not positive gives the default.
    static float RegenMinutes();
    static int MaxEnergy();

    void OnRewardedAdWatchedForEnergy(bool watched);
    void OnPauseStateChanged(bool) {}

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    double _regenTimer = 0.0;
    bool _timerEnabled = false;
    int _energyRegenAtATime = 1;
    bool _energyEnabledOnInitialize = false;
};

} // namespace Game

#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace Game {

/// Gets a copy of the base stats and returns them upgraded to the given levels.
template <class TStats, class TUpgrades>
using UpgradeHandler = std::function<TStats(TStats baseStats, const TUpgrades& levels)>;

/// A source of new upgrade levels.
template <class TUpgrades>
class IUpgradeController : public Engine::Object {
public:
    Engine::Event<const TUpgrades&> Upgraded;
};

/// A character's base numbers beside the upgraded ones.
template <class TStats, class TUpgrades>
class Upgradable : public Engine::Object {
public:
    /// Without a controller the stats change only through `OnUpgrade`; without a handler they stay the base stats.
    Upgradable(IUpgradeController<TUpgrades>* controller, TStats baseStats, const TUpgrades& levels,
               UpgradeHandler<TStats, TUpgrades> handler = {})
        : _upgradeHandler(handler ? std::move(handler) : UpgradeHandler<TStats, TUpgrades>(&DefaultUpgradeHandler)),
          _baseStats(std::move(baseStats)) {
        OnUpgrade(levels);
        if (controller)
            controller->Upgraded.Subscribe(this, &Upgradable::OnUpgrade);
    }

    TStats& GetStats() { return _current; }
    const TStats& GetStats() const { return _current; }

    /// Recomputes the stats from the base ones, which never change.
    void OnUpgrade(const TUpgrades& levels) { _current = _upgradeHandler(_baseStats, levels); }

    static TStats DefaultUpgradeHandler(TStats baseStats, const TUpgrades& /*levels*/) { return baseStats; }

private:
    UpgradeHandler<TStats, TUpgrades> _upgradeHandler;
    TStats _baseStats;
    TStats _current;
};

} // namespace Game

#pragma once

#include "data/models/UpgradeData.h"
#include "engine/core/Object.h"
#include "screens/params/RewardedUpgradePopupParams.h"

#include <string>
#include <vector>

namespace Game {

struct MatchStatistics;

/// Nudges a player who keeps playing without upgrading: after "rewardedUpgradeInterval" matches without a paid
/// upgrade, the next level-up offers one of the lowest upgrades for a video on the classic menu.
class RewardedUpgradeController : public Engine::Object {
public:
    /// Starts once the remote settings are in.
    RewardedUpgradeController();
    ~RewardedUpgradeController() override;

    void Initialize();
    void Dispose();

    bool IsOpenNecessary() const;
    bool FoundFreeUpgradeCandidates() const;
    /// The free rows whose level is the lowest, in the order of the five upgrades.
    static std::vector<UpgradeData> GetLowestLevelUpgrades();
    static RewardedUpgradePopupParams GetParams();
    void Offer();

    void OnMatchStart();
    void OnMatchEnd(const MatchStatistics& statistics);
    void OnUpgraded(const UpgradeData& before, const UpgradeData& after);
    void OnLevelUp();
    void OnPanelOpened(const std::string& contentType);

private:
    bool _listening = false;
};

} // namespace Game

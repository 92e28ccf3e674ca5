#pragma once

#include "backend/rewards/OrvRewardPopupBase.h"
#include "engine/tween/Tween.h"

namespace Game {

/// The game's reward popup: a league's prize or a notification's coins, which it pays once however it is closed.
class ClaimRewardPopup : public Orvanta::OrvRewardPopupBase {
public:
    bool OpenPopup(Orvanta::SharedPopupParams parameters) override;
    void Close() override;

    static std::string GetLeagueName(int mode);

protected:
    void InitializePopup(const Orvanta::OrvRewardPopupParams& parameters) override;
    std::string GetTitleText(const Orvanta::OrvRewardPopupParams& parameters) override;
    std::string GetMessageText(const Orvanta::OrvRewardPopupParams& parameters) override;
    std::string GetRewardFormatted(int reward) override;

private:
    void OnLocalize();
    /// The reward as the popup took it, stored or as asked.
    const Orvanta::RewardData& ShownReward(const Orvanta::OrvRewardPopupParams& parameters) const;
    /// Pays the reward's coins, as they are stored by now.
    void Pay();

    const Orvanta::OrvRewardPopupParams* _params = nullptr;
    bool _paid = true; ///< This opening's reward has been paid.
    Engine::Tween _entrance;
};

} // namespace Game

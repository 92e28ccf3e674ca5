#pragma once

#include "backend/rewards/OrvRewardPopupParams.h"
#include "engine/scene/Component.h"
#include "framework/SerializableDictionary.h"
#include "ui/navigation/PopupView.h"

#include <optional>

namespace Engine {
class Label;
}

namespace Game {
class ButtonElement;
}

namespace Orvanta {

/// One amount of a reward popup.
class OrvRewardElement : public Engine::Component {
public:
    Engine::Ref<Engine::Label> AmountText;

    void Initialize(const std::string& rewardAmountText);
};

/// The row of each kind of amount, such as "soft".
using RewardViewElementDictionary = Game::SerializableDictionary<std::string, Engine::Ref<OrvRewardElement>>;

/// Shows a granted reward, and claims it however it closes.
class OrvRewardPopupBase : public PopupView {
public:
    Engine::Ref<Engine::Label> TitleText, MessageText;
    RewardViewElementDictionary Elements;
    Engine::Ref<Game::ButtonElement> ClaimButton; ///< Its click is `ConfirmAndClose`.

    void Close() override;
    /// Pays and claims through `Close` too, then ends at once.
    void ClosePopupNow() override;
    void OnOpened() override;

    virtual void ConfirmAndClose() { Close(); }

protected:
    virtual void InitializePopup(const OrvRewardPopupParams& parameters);
    virtual void InitializeRewardView(int reward, OrvRewardElement& element);
    virtual void DisposeRewardViews();
    virtual std::string GetTitleText(const OrvRewardPopupParams& parameters);
    virtual std::string GetMessageText(const OrvRewardPopupParams& parameters);
    virtual std::string GetRewardFormatted(int reward);

    /// The reward shown: as it is stored by now, when it is.
    const std::optional<RewardData>& CurrentReward() const { return _currentReward; }

private:
    /// Shows what a merged arrival has added to the reward on view.
    void OnPendingRewardChanged(const std::string& rewardId);

    std::vector<Engine::Ref<Engine::SceneObject>> _activeViews;
    std::optional<RewardData> _currentReward;
};

/// The plain form, with the framework's own texts.
class OrvRewardPopup final : public OrvRewardPopupBase {
public:
    void Open(const PopupParams& popupParams) override;
};

} // namespace Orvanta

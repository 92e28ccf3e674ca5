/*
 * Turns what happens on the screens into sound: an opened panel chooses playlists and volumes,
 * while popups, overlays, buttons, shop and reward events play single sounds. Several sounds are
 * started by one handler and ended by another. The countdown of the rewarded button, for example,
 * ends when the button turns inactive, when its time runs out or when the result panel closes.
 * Changes to such a sound need a look at all of these places.
 */
#include "services/sound/MasterAudioController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/audio/Audio.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "progression/quests/QuestController.h"
#include "progression/shop/PremiumShopController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/elements/CustomizationBaseElement.h"
#include "screens/elements/CustomizationPackDisplayerElement.h"
#include "screens/elements/ViewTriggerButton.h"
#include "screens/panels/GameOverPanel.h"
#include "screens/params/GameOverPanelParams.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "services/rating/RateUsController.h"
#include "ui/elements/ButtonClickPublisherBehaviour.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"
#include "ui/elements/TabClickPublisherBehaviour.h"
#include "ui/navigation/Nav.h"

#include <fmt/format.h>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"MasterAudioController", DebugLevels::Info};

constexpr float VersusSoundDelay = 0.3f;
constexpr int CoinSoundCountWhileIncreasing = 15;
constexpr Vec2 CoinRandomOffset{-0.1f, 0.1f};

// Both result panels are treated alike, when they open and when they close.
bool IsResultPanel(const std::string& contentType) {
    return contentType == "GameOverPanel" || contentType == "TapTimingGameOverPanel";
}

} // namespace

void MasterAudioController::ListenToViews() {
    // The panel, popup and overlay managers must exist by the time this runs, since their events
    // are taken directly.
    On(Nav::Panel()->Opened, [this](const std::string& contentType) { OnPanelOpened(contentType); });
    On(Nav::Panel()->Closed, [](const std::string& contentType) {
        if (IsResultPanel(contentType))
            StopSound("Countdown_2");
    });
    On(Nav::Popup()->Opened, [](const std::string& contentType) {
        // Coin ticks may still be scheduled when this popup opens. Stopping the group ends those
        // that sound now, and `PlaySoundIterative` skips later ones while "LevelCompleted" plays.
        if (contentType == "UnlockPopup") {
            PlaySound("LevelCompleted");
            StopSound("CoinIncrease");
        }
    });
    On(Nav::Overlay()->Opened, [](const std::string& contentType) {
        if (contentType == "PurchaseFailedOverlay")
            PlaySound("PurchaseFailed");
        else if (contentType == "PurchaseSuccessOverlay")
            PlaySound("PurchaseSuccessful");
    });
    On(ButtonClickPublisherBehaviour::ButtonClicked, [this] { OnButtonClicked(); });
    On(ViewTriggerButton::ViewTriggerClicked, [this] { OnButtonClicked(); });
    PlayOn(TabClickPublisherBehaviour::TabClicked, "TabChange");
}

void MasterAudioController::OnButtonClicked() {
    // Keeps the voice of the latest click under its key. With sounds switched off in the
    // configuration that is `VoiceId::None`.
    SoundResults.Set("CommonButton", PlaySound("CommonButton"));
}

void MasterAudioController::OnPanelOpened(const std::string& contentType) {
    const GameConfig& config = GameConfig::Instance();
    if (contentType == "MainMenuPanel" || contentType == "NewUpgradeSystemMainMenuPanel") {
        PlayListControllers.At("StadiumAmbiance")->Stop();
        PlayListControllers.At("InGame")->Stop();
        // Music that is already running goes on without a restart when the player returns from
        // another panel.
        if (!PlayListControllers.At("MainMenu")->IsPlaying())
            PlayMusic("MainMenu", "MainMenu");
        // Needed even when the music kept running, because the customization panel gives the same
        // playlist another volume.
        SetPlaylistVolume("MainMenu", config.MainMenuMusicVolume);
    } else if (contentType == "InGamePanel" || contentType == "CoinRushPanel") {
        // Has to come before the two `PlayMusic` calls, or it would pause the playlists they
        // start.
        Audio::Instance().PauseAllPlaylists();
        if (contentType == "InGamePanel")
            CoroutineController::DoAfterGivenTime(VersusSoundDelay, [] { PlaySound("CountdownScreen"); });
        PlayMusic("InGame", "InGame");
        PlayMusic("StadiumAmbiance", "StadiumAmbiance");
    } else if (contentType == "CustomizationPanel") {
        // The main menu's music plays on, only at the shop's volume, until a main menu panel sets
        // it back.
        SetPlaylistVolume("MainMenu", config.MainMenuMusicVolumeOnShop);
    } else if (IsResultPanel(contentType)) {
        const PlayerData& player = PlayerData::Instance();
        Logger.Debug(fmt::format("GameOverPanel opened. TotalInterstitialCount: {}, RateUsTotalPlayCount: {}, "
                                 "WinCountAtCurrentLevel: {}",
                                 player.TotalInterstitialCount(),
                                 Orvanta::RateUsController::Instance().RateUsTotalPlayCount.Value(),
                                 player.WinCountAtCurrentLevel()));
        // The parameters belong to whichever panel is active. The type is compared first, so that
        // those of a panel that has already taken this one's place are not read as
        // `GameOverPanelParams`.
        if (Nav::Panel()->CompareActiveContentType(contentType) &&
            Nav::Panel()->ActiveParams()->As<GameOverPanelParams>().MatchStatistics.MatchResult ==
                MatchResultType::Win) {
            PlaySound("Victory");
            PlaySound("LevelProgress");
        }
    }
}

void MasterAudioController::ListenToShopAndRewards() {
    PlayOn(CustomizationBaseElement::Clicked, "ItemSelect");
    PlayOn(CustomizationPackDisplayerElement::PreviewPack, "ItemSelect");
    PlayOn(CustomizationBaseElement::Equipped, "ItemEquip");
    PlayOn(CustomizationPackDisplayerElement::Equipped, "ItemEquip");
    PlayOn(CustomizationBaseElement::Bought, "BuyItem");
    // A purchase that cannot be made sounds like an ordinary button click.
    On(CustomizationBaseElement::CanontBuy, [this](CustomizationBaseElement&) { OnButtonClicked(); });
    PlayOn(PremiumShopController::PackBought, "BuyItem");
    // The price is read from the level being left, so an upgrade that cost nothing is silent.
    On(UpgradeController::OnUpgraded, [](const UpgradeData& from, const UpgradeData&) {
        if (from.Price > 0)
            PlaySound("BuyItem");
    });
    // Without a quest controller at this moment claimed quests stay silent, since nothing
    // subscribes later.
    if (const Ref<QuestController> quests = QuestController::TryInstance())
        PlayOn(quests->QuestClaimed, "Mission");
    // The ticks are spread over the whole change: a duration of 1.5 seconds gives 15 ticks with a
    // base step of 0.1.
    On(DynamicCurrencyBehaviour::CurrencyChangeStarted, [](float duration) {
        PlaySoundIterative("CoinIncrease", CoinSoundCountWhileIncreasing, duration / CoinSoundCountWhileIncreasing,
                           CoinRandomOffset, duration);
    });
    On(DynamicCurrencyBehaviour::CurrencyElementDisabled, [](float duration) {
        StopSound("BuyItem");
        // Ticks already scheduled are not cancelled. Muting the group for `duration` keeps them
        // unheard, after which it can sound again.
        Audio::Instance().SetGroupMuted("CoinIncrease", true);
        CoroutineController::DoAfterGivenTime(duration, [] { Audio::Instance().SetGroupMuted("CoinIncrease", false); });
    });
    On(GameOverPanel::RematchOptionsExpired, [] { Audio::Instance().StopBus("UI"); });
    On(RewardedButtonWithFillElement::CountDownFinished, [] { StopSound("Countdown_2"); });
    On(RewardedButtonWithFillElement::Toggled, [](RewardedButtonWithFillElement& button, bool active) {
        // This comes before the stop below, so a button without a countdown, or one in its rating
        // state, cannot end a sound that another button started.
        if (!button.IsCountdownEnabled() || button.InRateUsState)
            return;
        if (!active) {
            StopSound("Countdown_2");
            return;
        }
        const int rateUsPlayCount = Orvanta::RateUsController::Instance().RateUsTotalPlayCount;
        // At the interstitial count where the rating prompt takes the turn, 5 by default, the
        // countdown stays silent. The first check keeps a running countdown from being started
        // twice.
        if (!Audio::Instance().IsPlaying("Countdown_2") &&
            PlayerData::Instance().TotalInterstitialCount() != rateUsPlayCount)
            PlaySound("Countdown_2");
    });
}

} // namespace Game

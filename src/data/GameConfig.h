#pragma once

#include "backend/OrvGmGameSettings.h"
#include "data/config/ConfigDefaults.h"
#include "data/config/IapProduct.h"
#include "data/config/InputType.h"
#include "data/config/OrvGameConfig.h"
#include "data/config/RemoteVariable.h"
#include "data/models/GameUpgrades.h"
#include "engine/core/DateTime.h"
#include "framework/SerializableDictionary.h"

#include <array>
#include <string>

namespace Game {

/// Every tunable value of the game. A remote variable converts to its value at each read, so it follows the backend's
/// settings; one with an empty key, like the plain fields, is a constant.
class GameConfig final : public Orvanta::OrvGameConfig {
public:
    using RemoteBool = Orvanta::RemoteBool;
    using RemoteInt = Orvanta::RemoteInt;
    using RemoteFloat = Orvanta::RemoteFloat;
    using RemoteString = Orvanta::RemoteString;

    enum class QualityLevel { Low, Medium, High };

    struct IntRange {
        int Start = 0;
        int Length = 0;
    };

    GameConfig();
    ~GameConfig() override;

    /// Built on first use, and with it the remote settings provider.
    static GameConfig& Instance();

    int GameId() const override;
    bool IsAdsActive() const override;
    Orvanta::VibrationIntensity HandHeldVibrationThreshold() const override;
    std::string StoreUrl() const override;
    std::string OneSignalSdkKey() const override;

    /// Whether tutorial texts are drawn at the player.
    bool TutorialTextOnPlayer() const { return !FramingCameraEnabled; }

    /// How steeply the win reward grows with the level, under the active upgrade system.
    float EarnedCoinMultiplier() const;

    /// Pause between two timed rewards of the shop; fixed by its first non-zero read.
    Engine::TimeSpan PremiumRewardedCooldown();

    /// False until `CacheLootboxEnabledState` has taken the remote switch.
    bool LootboxesEnabled() const { return _areLootboxesEnabled; }
    void CacheLootboxEnabledState();

    /// Ends lootboxes for the rest of the run.
    void LateInitializeDisableLootBox();

    /// Built-in values until the handshake lays the backend's over them.
    Orvanta::OrvGmGameSettings RemoteGameSettings;

    /// The store's products by id.
    SerializableDictionary<std::string, Orvanta::IapProduct> IapProducts;

    /// The pack whose contents a seasonal offer shows.
    SerializableDictionary<std::string, std::string> OfferIdToPackIdDictionary;

    /// The push service's template ids by template name.
    SerializableDictionary<std::string, std::string> PushNotificationTemplates;

    // Match rules and goal presentation
    int MatchType = 2; ///< A `Game::MatchType`: score and time.
    int ScoreToWin = 1;
    RemoteInt MatchTime{"matchTime", 45};              ///< Seconds.
    RemoteInt ExtraTimeMatchTypeTime{"extraTime", 30}; ///< Seconds of overtime.
    RemoteInt TeamSize{"", 5};                         ///< Characters per team.
    RemoteFloat CelebratingTime{"", 4.0f};             ///< Seconds.
    RemoteBool CnEnabled{"cnEnabled", false};          ///< Goals with cloth nets.
    float CnNetHitWaitTime = 0.5f;                     ///< Seconds.
    float GoalConfettiDelay = 0.5f;                    ///< Seconds.
    RemoteBool DefaultVibrationEnabledOnGoal{"defaultVibrationEnabled", true};
    float HapticVibrationInterval = 0.3f; ///< Seconds.
    bool UseAsymmetricPositionSet = false;
    int LeagueWinScore = 3;  ///< League score for a win.
    int LeagueDrawScore = 1; ///< League score for a draw.

    // Contact physics
    float BallSlideTackleFactor = 0.8f;
    float SlideTackleFactor = 0.75f;
    float BehindTackleFactor = 1.0f;
    float BehindThreshold = 0.5f;
    float InvulnerabilityPeriod = 0.75f; ///< Seconds.
    RemoteFloat RagdollTackleFactor{"", 1.0f};
    RemoteFloat RagdollTackleFactorVertical{"", 19.0f};
    RemoteFloat TackleStrength{"", 1.6f};
    RemoteFloat EqualReactionSpeedThreshold{"", 0.0f};
    RemoteFloat ForceVerticalComponent{"", 5.0f};
    RemoteFloat BallCollisionSpeedHandicap{"", 0.5f};
    RemoteFloat TackleRecoveryDurationPlayer{"", 0.5f}; ///< Seconds.
    RemoteFloat TackleRecoveryDuration{"", 1.0f};       ///< Seconds.
    RemoteFloat TackleStunDuration{"", 0.0f};           ///< Seconds.
    RemoteFloat SlidingTackleStunFactor{"", 2.0f};
    RemoteFloat PlayerCollisionHandicap{"", 1.25f};

    // Characters
    RemoteBool CharacterSwitchEnabled{"characterSwitchEnabled", false}; ///< Control follows the ball.
    RemoteBool SpeedBasedElevationEnabled{"speedBasedElevationEnabled", false};
    float MaxElevation = 2.5f;
    float ElevationMultiplier = 0.0625f;
    float ElevatedShootingPowerScale = 0.8f;
    RemoteString PlayerConfig{"playerStats", ""}; ///< JSON of the human's `CharacterStats`.
    RemoteFloat DribblingSpeedFactor{"", 1.3f};
    RemoteFloat BaseSpeedFactor{"", 1.0f};
    RemoteFloat BoostSpeedFactor{"", 1.2f};
    RemoteFloat FurySpeedFactor{"", 1.0f};
    RemoteFloat PlayerMass{"", 6.0f}; ///< Rigid-body mass of every character.
    RemoteFloat ShootingFactor{"shootingFactor", 0.8f};
    RemoteFloat SlidingFactor{"", 1.5f};
    RemoteFloat ShootCooldown{"", 0.5f}; ///< Seconds.
    RemoteFloat SlideGetUpAnimSpeed{"", 1.0f};
    RemoteFloat AnimationRunningSpeedMultiplier{"", 1.0f};
    RemoteFloat RequiredChargeAmountToSlide{"", 0.3f};
    RemoteFloat CelebratingSlidePower{"", 20.0f};

    // Bots and difficulty
    RemoteBool AIZonalMarking{"aiZonalMarkingEnabled", false};
    RemoteFloat BotFollowOffsetValue{"", 5.0f};
    RemoteFloat BotChaseDecisionCooldown{"", 0.35f}; ///< Seconds.
    int BotActingFrames = 1;
    RemoteFloat HomeBotFactor{"homeBotFactor", 0.8f};        ///< Scales home bots' upgrades.
    RemoteFloat AwayBotFactor{"awayBotFactor", 0.8f};        ///< Scales away bots' upgrades.
    RemoteInt MaxDifficultyLevel{"maxDifficultyLevel", 200}; ///< Level of the hardest bots.
    RemoteFloat TeamMateBotDifficultyMultiplier{"teamBotDiffMultiplier", 0.7f};
    RemoteFloat LevelProgressionBotDifficultyFactor{"levelProgressDiffFactor", 5.0f};
    RemoteFloat LevelProgressionBotDifficultyLastFactor{"levelFinalDiffFactor", 20.0f};
    RemoteString EasyBotConfig{"easyBotStats", ""};      ///< JSON of `CharacterStats`.
    RemoteString MediumBotConfig{"defaultBotStats", ""}; ///< JSON of `CharacterStats`.
    RemoteString HardBotConfig{"hardBotStats", ""};      ///< JSON of `CharacterStats`.

    // Boids AI
    RemoteBool BoidsEnabled{"boidsEnabled", false};
    RemoteFloat BoidsPlayerTacklePriority{"boidsPlayerTackleFactor", 1.1f};
    RemoteFloat BoidsRagdollTackleFactor{"boidsRagdollTackleFactor", 1.0f};
    RemoteFloat BoidsRagdollTackleFactorVertical{"boidsRagdollTackleFactorVertical", 19.0f};
    RemoteString BoidsPlayerStats{"boidsPlayerStats", ConfigDefaults::BoidsPlayerStats()};
    RemoteString BoidsBaseBotStats{"boidsBaseBotStats", ConfigDefaults::BoidsBaseBotStats()};
    RemoteString BoidsFriendlyBotStats{"boidsFriendlyBotStats", ConfigDefaults::BoidsFriendlyBotStats()};
    RemoteString BoidsDumbParameter{"boidsDumbParameters", ConfigDefaults::BoidsPlainParameters()};
    RemoteString BoidsAverageParameter{"boidsAverageParameters", ConfigDefaults::BoidsPlainParameters()};
    RemoteString BoidsCleverParameter{"boidsCleverParameters", ConfigDefaults::BoidsCleverParameters()};
    RemoteString BoidsUpgradesMetaData{"boidsUpgradesMetaData", ConfigDefaults::UpgradesMetaData()};
    RemoteString BoidsUpgradeBasePriceList{"boidsUpgradeBasePriceList", ConfigDefaults::UpgradeBasePrices()};
    RemoteInt BoidsTutorialBotLevel{"boidsTutorialBotLevel", 6};
    RemoteString BoidsTutorialBotStats{"boidsTutorialBotStats", ConfigDefaults::BoidsTutorialBotStats()};
    RemoteString BoidsTutorialBotParameter{"boidsTutorialParameters", ConfigDefaults::BoidsTutorialParameters()};

    // Input, scale, camera and quality
    float InputSensitivity = 0.1f;
    Game::InputType InputType = Game::InputType::LocalJoystick;
    float InputIdleThreshold = 5.0f; ///< Seconds without drag before the idle reaction.
    float PlayerScale = 1.2f;
    float BallScale = 1.4f;
    RemoteFloat FieldScale{"fieldScale", 1.1f};
    float GoalScale = 1.5f; ///< Scale of both goals when the field scale is reset.
    float FieldDownScale = 0.5f;
    bool UseLongArrow = true; ///< Long player-indicator arrow.
    bool UseBallCam = false;
    float InGameVCamFov = 69.0f; ///< Degrees.
    float InGameVCamFollowOffset = 18.0f;
    RemoteBool FramingCameraEnabled{"framingCameraEnabled", false};
    float FramingMinimumDistance = 40.0f;
    float FramingMaximumDistance = 110.0f;
    std::array<int, 3> QualityLevelThresholds{9, 4, 1}; ///< Lowest setting of High, Medium, Low.
    IntRange HighQualityResolutionRange{90, 10};        ///< Percent.
    IntRange MediumQualityResolutionRange{60, 40};      ///< Percent.
    IntRange LowQualityResolutionRange{60, 40};         ///< Percent.
    float ProfilingDuration = 3.0f;                     ///< Seconds.
    int FpsSDDeltaCoef = 3;

    // Match start and tutorial presentation
    float VersusTextShowTime = 2.0f;      ///< Seconds.
    float VersusContainerAnimTime = 0.5f; ///< Seconds.
    int VersusCountdownTime = 3;          ///< Countdown steps.
    RemoteBool MSACountdownEnabled{"msaCountdownEnabled", false};
    RemoteBool OpponentSearchEnabled{"opponentSearchEnabled", true};
    RemoteBool ShowProfileVsScreen{"showProfileVsScreen", false};
    RemoteInt ShootTutorialHintMaxShowTime{"", 2}; ///< A count.
    RemoteInt SlideTutorialHintMaxShowTime{"", 3}; ///< A count.

    // Coins and rewards
    RemoteFloat BaseCoin{"baseCoin", 95.0f};
    RemoteFloat CoinRankMultiplier{"coinRankMultiplier", 0.11f};
    RemoteFloat UpgradeCoinRankMultiplier{"upgradeCoinRankMultiplier", 0.06f};
    RemoteFloat LeagueRewardMultiplier{"leagueRewardMultiplier", 3.0f};
    RemoteInt RewardedCoinMultiplier{"", 3}; ///< For watching a video.
    RemoteInt GameOverMultiplyAmount{"", 2};
    RemoteInt AdCoolDownTime{"", 5};
    RemoteBool TapTimingGameOverEnabled{"tapTimingGameOverEnabled", false};
    RemoteBool MultiplyEarnedScore{"multiplyEarnedScore", true}; ///< A video multiplies points too.
    std::string RequiredWinThresholds = "1:1, 2:2, 3:3, 4:4";    ///< Level:wins pairs.

    // Upgrades
    bool UpgradesEnabled = true;
    bool UseMockUpgrades = false;
    GameUpgrades MockUpgrades{2, 2, 2, 10, 2};
    RemoteInt UpgradeLevelRequirement{"upgradeLevelRequirement", 5};
    RemoteInt UpgradeLevelRequirementNewSystem{"upgradeLevelRequirementNewSystem", 3};
    RemoteString UpgradesMetaData{"upgradesMetaData", ConfigDefaults::UpgradesMetaData()};
    RemoteString UpgradeBasePriceList{"upgradeBasePriceList", ConfigDefaults::UpgradeBasePrices()};
    RemoteFloat BaseUpgradeEffect{"baseUpgradeEffect", 1.0f};
    RemoteBool NewUpgradeSystemEnabled{"newUpgradeSystemEnabled", false};
    RemoteFloat NewUpgradeSystemMaxValueMultiplier{"nusMaxValueMultiplier", 1.3f};
    RemoteInt NewUpgradeSystemMaxLevel{"nusMaxLevel", 100};
    RemoteInt NewUpgradeSystemFreeUpgradeInterval{"nusFreeUpgradeInterval", 5};
    RemoteFloat NewUpgradeSystemEarnedCoinMultiplier{"nusEarnedCoinMultiplier", 0.2f};
    RemoteInt NewUpgradeSystemEarnedBaseCoin{"nusEarnedBaseCoin", 100};
    RemoteBool RewardedUpgradeEnabled{"rewardedUpgradeEnabled", false};
    RemoteInt RewardedUpgradeInterval{"rewardedUpgradeInterval", 6};

    // Customization items and lootboxes
    RemoteInt ItemUnlockPercentagePerGame{"itemUnlockPercentagePerGame", 25};
    RemoteString ItemUnlockProgressList{"itemUnlockProgressList", ConfigDefaults::ProgressItems()};
    RemoteString ItemUnlockPricedList{"itemUnlockPricedList", ConfigDefaults::PricedItems()};
    RemoteString ItemUnlockRewardedList{"itemUnlockRewardedList", ConfigDefaults::RewardedItems()};
    RemoteString TierPrices{"tierPrices", "0,1000,3000,7500,25000,75000"}; ///< Coins by tier.
    RemoteBool ChristmasThemeActive{"xmasThemeActive", false};
    RemoteBool ChristmasCostumeActive{"xmasCostumeActive", false};
    RemoteBool HalloweenThemeActive{"halloweenThemeActive", false};
    RemoteBool HalloweenCostumeActive{"halloweenCostumeActive", false};

    // Premium shop and offers
    RemoteBool PSNotEnoughCoinsAlternative{"psAlternativeNotEnoughCoins", false};
    RemoteInt PSEquipmentGroup{"psEquipmentGroup", 1}; ///< The VIP pack group on sale.
    RemoteInt PSStarterPackStyle{"psStarterPackStyle", 0};
    RemoteInt PSDisplayLevel{"psDisplayLevel", 4}; ///< Level that shows the shop.
    RemoteInt StarterPackDisplayLevel{"starterPackDisplayLevel", 3};
    RemoteInt PSOfferMultiplier{"psOfferValue", 4};              ///< Full price over offer price.
    RemoteInt PremiumRewardedCoinAmount{"psRewardedCoin", 1000}; ///< Coins for a video.
    RemoteString PSProductsMetadata{"premiumProducts", ConfigDefaults::CoinProducts()};
    RemoteFloat PSOfferPrice{"psOfferPrice", 2.99f};
    RemoteFloat PSSantaOfferPrice{"psSantaOfferPrice", 4.99f};
    RemoteFloat PSHalloweenOfferPrice{"psHalloweenOfferPrice", 4.99f};
    RemoteInt PSDailyRewardCount{"psDailyCount", 5}; ///< Timed-reward videos a day.
    RemoteInt PSDailyFreeCoinCount{"psFreeCoinCount", 5};
    RemoteInt PSOfferCoin{"psOfferCoin", 100000}; ///< Coins included in an offer.
    RemoteFloat PSPackDefaultPrice{"psPackDefaultPrice", 5.99f};

    // Starter pack
    RemoteBool SpEnabled{"spEnabled", false};
    RemoteBool SpInterstitialBlockEnabled{"spInterstitialEnabled", false};
    RemoteInt SpLevelInterval{"spLevelInterval", 2}; ///< Levels between offers.
    RemoteInt SpMinLevel{"spMinLevel", 5};
    RemoteInt SpInterval{"spInterval", 6};
    RemoteInt StarterPackCoin{"spCoin", 25000};
    RemoteInt SpCooldown{"spCooldown", 2880}; ///< Minutes the offer stays open.
    RemoteFloat SpPrice{"spPrice", 2.99f};
    RemoteBool ShowInMainMenu{"showSpInMainMenu", false}; ///< Offers wait for the way home.

    // Quests and energy
    RemoteBool QuestsEnabled{"enableQuests", true};
    int DailyQuestCount = 3;
    std::array<int, 3> QuestRewardMultipliers{2, 3, 5}; ///< Easy, medium, hard.
    float MinQuestSaveInterval = 15.0f;                 ///< Seconds.
    bool EasyQuests = false;
    int DebugDailyQuestDuration = 1;
    RemoteBool EnableEnergy{"enableEnergy", false};
    RemoteInt MaxEnergy{"maxEnergy", 10};
    RemoteFloat EnergyRegenTime{"energyRegenTime", 15.0f}; ///< Minutes per energy point.
    RemoteInt RewardedEnergyAmount{"rewardedEnergyAmount", 3};

    // Leagues and leaderboards
    RemoteBool LeaderboardEnabled{"leaderboardEnabled", true};
    RemoteInt LeaderboardLevelRequirement{"leaderboardLevelRequirement", 4};
    RemoteInt VsUpperLimit{"vsUpperLimit", 6};       ///< Ranks above the player to draw from.
    RemoteInt VsLowerLimit{"vsLowerLimit", -6};      ///< Ranks below, as a negative offset.
    float RefreshExpiredLeaderboardInternal = 60.0f; ///< Seconds.
    float LeaderboardDataExpireDuration = 60.0f;     ///< Seconds.
    float LeaderboardDataReceiveTimeout = 5.0f;      ///< Seconds.
    bool LeaderboardProgressPopupEnabled = true;

    // Menus and prompts
    RemoteBool AlternativeMenuEnabled{"newMenu", true};
    RemoteBool UnlockPopupShopEnabled{"unlockPopupShopEnabled", false};
    RemoteBool ShowHomeButtonAfterLevelUp{"showHomeButtonAfterLevelUp", true};
    RemoteInt RateUsLevel{"rateUsLevel", 4};
    RemoteInt MenuButtonsDisplayLevel{"menuButtonsDisplayLevel", 3};

    // Coin Rush
    RemoteBool CrEnabled{"crEnabled", false};
    RemoteInt CrInitializeLevel{"crInitializeLevel", 5};   ///< Level that opens the mode.
    RemoteFloat CrMatchDuration{"crMatchDuration", 30.0f}; ///< Seconds.
    RemoteFloat CrSpawnInterval{"crSpawnInterval", 5.0f};  ///< Seconds.
    RemoteInt CrWaveBotCount{"crWaveBotCount", 6};
    RemoteFloat CrLevelCoinScaler{"crLevelCoinScaler", 3.0f};
    int CrDefaultReward = 10;

    // Sound, notifications and services
    bool SoundsEnabled = true;
    bool MusicEnabled = false;
    float MainMenuMusicVolume = 0.6f;
    float MainMenuMusicVolumeOnShop = 0.35f;
    float InGameMusicVolume = 0.35f;
    float StadiumAmbianceVolume = 0.5f;
    std::string AndoridLedColor = "#FF048DFF"; ///< Notification light colour on Android.
    std::string AndoridAccentColor = "#FF048DFF";
    RemoteBool CrossPromotionEnabled{"cpEnabled", false};
    RemoteBool IdfaAuthenticationOnInitialize{"idfaAuthenticationOnInitialize", true};

    // Lineup overrides for testing
    bool UseCustomLineup = false;
    std::string PlayerCountryCode = "US";
    int UniformId = 1;              ///< Also for ranked players without one.
    int HatId = 1;                  ///< Also for ranked players without one.
    std::string CountryCode = "US"; ///< Also the fallback country.
    std::string OpponentName = "GamerJunkie";

private:
    RemoteBool _lootboxesEnabled{"lootboxEnabled", true};
    RemoteInt _premiumRewardedCooldown{"psRewardCooldown", 120}; ///< Minutes.
    bool _areLootboxesEnabled = false;
    Engine::TimeSpan _cachedPremiumRewardedCooldown;
};

} // namespace Game

#pragma once

#include "data/GameConfig.h"
#include "data/models/TeamData.h"
#include "match/GameBaseController.h"
#include "match/teams/Nationality.h"
#include "services/ads/AdFormat.h"
#include "ui/navigation/PanelParams.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Game {

struct MatchStatistics;
class RewardedUpgradeController;

/// A new opponent, or the same two teams again.
enum class LineupMode { RandomMatchLineup, RematchLineup };

/// Starts the game's systems in their order, keeps the player's coins, and leads from the menu through a match and its
/// result back to the menu. Each step of that road subscribes the next to the event that will call for it.
class GameController : public Orvanta::GameBaseController {
public:
    using Lineup = std::pair<TeamData, TeamData>; ///< Home and away.
    using MatchupDelegate = std::function<Lineup()>;
    using TeamSource = TeamData (*)();

    static inline Engine::StaticEvent<> SessionCompleted; ///< The menu has opened again after play.
    static inline Engine::StaticEvent<> PreparingMatch;

    Engine::Event<> NewMatchStarted;                     ///< Play has begun, and the finger counts.
    Engine::Event<const MatchStatistics&> MatchFinished; ///< The result has been applied to the player's progress.
    Engine::Event<float> CoinAdded;
    Engine::Event<float> CoinRemoved;
    Engine::Event<> LocalizationChanged;
    Engine::Event<> StreakLost;
    Engine::Event<> GameRecoveredAfterAd; ///< The result went on without word that the interstitial had ended.

    GameController();
    ~GameController() override;

    static Engine::Ref<GameController> Instance() { return Orvanta::RequireSceneInstance<GameController>(); }
    static Engine::Ref<GameController> TryInstance() { return Orvanta::FindSceneInstance<GameController>(); }

    /// The application is quitting.
    static bool Terminating();

    /// Whether the bots are boids. The remote switch counts at the initialisation and at the first match, then no more.
    static bool BoidsEnabled();

    // Coins and progress

    /// Both take the amount's absolute value. The balance stops at 0: it is for the caller to see that it suffices.
    void AddCoin(float amount);
    void RemoveCoin(float amount);

    static float CalculateCoinRewardForWin(int level);
    static float CalculateCoinRewardForLevelUp(int level);

    /// The wins needed to leave that level.
    static int GetRequiredWinCountForLevel(int level);

    void ResetWinStreak();

    /// A session lasts from the first match or Coin Rush after the menu until the menu opens again.
    void StartSession();
    bool IsInSession() const { return _isInSession; }

    /// For whichever menu the active upgrade system has.
    static Orvanta::SharedPanelParams GetMainMenuPanelParams(int bonusCoinAmount);

    // Matches

    /// Opens the versus screen, after taking energy if `useEnergy`. False when the energy popup opened instead.
    /// While one match is being prepared, asking for another does nothing.
    bool PrepareMatch(MatchupDelegate lineupSource, bool useEnergy);

    Lineup RandomMatchLineup();
    Lineup RematchLineup();
    LineupMode CurrentMatchMode() const { return _currentMatchMode; }

    /// Where opponents come from: the league's ranking once it is open, else the fallback, which invents them.
    static TeamSource TeamDataFetchAction();
    static TeamSource TeamDataFetchActionFallback();
    static TeamData GetRandomTeam() { return TeamDataFetchAction()(); }

    void PrepareCoinRush();
    void ClearScene();
    void FireAdRecoveryEvent();

    // Device

    GameConfig::QualityLevel QualityLevel() const { return _currentQualityLevel; }
    void SetQualityLevel(GameConfig::QualityLevel level);

    /// 1 is the full resolution.
    static void SetResolutionByPercentage(float percentage);

    /// The nationality that stands for the current language.
    static Nationality CurrentLocalization();
    static void SetCurrentLocalization(Nationality nationality);

    /// For developers: writes the length of each frame in the next `duration` real seconds to a file in the cache.
    void RecordProfiling(float duration);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnQualitySettingsApplied(int qualitySetting) override;

    /// The language when the loading panel opened; the initialisation ends by applying it again.
    std::string InitialSystemLanguage;
    std::string InitialSystemLanguageCode;

private:
    struct RunState {
        bool Terminating = false;
        bool BoidsEnabled = false;
    };

    // Start-up
    void OnInitialize();
    void InitializeLeague();
    void OnLevelChanged();
    void ClearLevelUpListener();
    void OnLevelUp();
    void OnStorePurchase();
    void OnLocalizeEvent();
    void EndSession(const std::string& openedContentType);

    // Into a match
    void OnPlayButtonClicked();
    void OnEnergyChangeAnimCompleted();
    void OnEnergyPopupClosed(bool watched);
    void ShowLineup();
    void OnPanelOpenedForLineup(const std::string& contentType);
    void OnVersusAnimCompleted(const TeamData& home, const TeamData& away);
    void InitializeMatch(const TeamData& home, const TeamData& away);
    void OnCountdownFinished();
    void OnMatchStarted();

    // Out of it
    void OnMatchEnded(const MatchStatistics& statistics);
    void ResetStreakOnHome();
    void ResetStreakOnContinue(bool rematch);
    void OnRematchOptionsExpired();
    void RewardedVideoWatchedForStreak(Orvanta::AdFormat format, const std::string& key, Orvanta::AdUserResult result);
    void CancelStreakReset();
    void OnContinueButtonClicked(bool rematch);
    void OnHomeButtonClicked();
    void OnShopButtonClicked(CustomizationTypes type);
    void StopListeningToResult();
    void QueuePromptsForHome();
    void ShowRateUs();
    void OnCoinRushStarted();

    GameConfig::QualityLevel _currentQualityLevel = GameConfig::QualityLevel::Medium;
    int _profilerId = 0;
    bool _isInSession = false;
    bool _firstMatchStarted = false;
    bool _isPreparingMatch = false; ///< From taking the energy until the teams stand on the pitch.
    LineupMode _currentMatchMode = LineupMode::RandomMatchLineup;
    Lineup _lineup; ///< Of the current or last match.
    std::unique_ptr<Game::RewardedUpgradeController> _rewardedUpgradeController;
    MatchupDelegate _matchLineupMethod;
};

} // namespace Game

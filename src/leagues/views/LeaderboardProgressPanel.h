#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"
#include "engine/tween/Ease.h"
#include "framework/OrvLog.h"
#include "leagues/LeagueEntryData.h"
#include "leagues/views/LeaderboardProgressPanelParams.h"
#include "ui/navigation/PanelView.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Label;
}

namespace Orvanta {
class Leaderboard;
}

namespace Game {

class LeaderboardCellView;
class LeaderboardScrollerElement;

/// After a match that raised the player in the League board: the list with the player's row at its old place, which
/// grows, slides to its new place while the rows it overtakes make room, and shrinks back; with the time left in the
/// season. A row that starts out of sight flies in as a copy from the list's edge.
class LeaderboardProgressPanel : public Orvanta::PanelView {
public:
    using Rows = std::vector<std::shared_ptr<LeagueEntryData>>;
    /// Takes the completion action and gives the timed sequence.
    using ScrollAnimation = std::function<Engine::Routine(std::function<void()>)>;

    static constexpr const char* AnimationCoroutineKey = "AnimationCoroutine";

    Engine::Ref<LeaderboardScrollerElement> Scroller;
    Engine::Ref<LeaderboardCellView> DummyPlayerCell; ///< Hidden outside the far animation.
    Engine::Ref<Engine::Label> RemainingTimeText;

    float Delay = 0.5f;
    Engine::Vec3 ScaleAmount{1.08f, 1.08f, 1.0f};
    float ScaleDuration = 0.25f;
    Engine::Ease ScaleEase = Engine::Ease::OutBack;
    float MovementDuration = 0.9f;
    Engine::Ease MovementEase = Engine::Ease::InOutQuad;

    void Open(const Orvanta::PanelParams& parameters) override;
    void OnOpened() override;
    void Close() override;

    virtual void OnFailedToLoadData();
    virtual void OnAnimationComplete();
    virtual void OnOkayButtonClicked();
    void OnLeaderboardExpired(Orvanta::Leaderboard& board);

    void OnUpdate() override;

    const Rows& LeaderboardData() const { return _leaderboardData; }
    int PlayerNewIndex() const { return _playerNewIndex; }
    int PlayerPreviousIndex() const { return _playerPreviousIndex; }
    bool IsAnimating() const;
    bool UsedFarAnimation() const { return _usedFarAnimation; }

    /// Moves the player's row in the data and numbers the ranked rows again from the first rank.
    static void SwapPlayerRank(Rows& rows, int oldIndex, int newIndex);
    /// Puts the zone separators back at their ranks after `SwapPlayerRank` shifted them.
    static void SwapPromotionAreas(Rows& rows, int oldIndex, int newIndex, int promotionRank, int relegationRank);

private:
    Engine::Routine CloseDistanceAnimation(std::function<void()> onComplete);
    Engine::Routine FarDistanceAnimation(std::function<void()> onComplete);
    Engine::Routine MoveCells(Engine::Ref<Engine::SceneObject> moving, Engine::Vec3 end, int direction);
    Engine::Routine ScaleTo(Engine::Ref<Engine::SceneObject> row, Engine::Vec3 scale);
    void StartAnimation();
    void Finish(const std::function<void()>& onComplete);
    void Refuse(const Orvanta::PanelParams& parameters, const std::string& error);
    void UpdateCountdown();

    std::optional<Orvanta::LeaderboardProgressPanelParams> _params;
    Engine::Vec3 _dummyCellDefaultPositionUp;
    Engine::Vec3 _dummyCellDefaultPositionDown;
    int _playerNewIndex = 0;
    int _playerPreviousIndex = 0;
    int _relegationRank = -1;
    int _promotionRank = -1;
    Engine::TimeSpan _remainingTime;
    Rows _leaderboardData;
    std::string _lessThanDayText;
    bool _usedFarAnimation = false;

    static inline const Orvanta::OrvLog Log{"LeaderboardProgressPanel", Orvanta::DebugLevels::Debug};
};

} // namespace Game

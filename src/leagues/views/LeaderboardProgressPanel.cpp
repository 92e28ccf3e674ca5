/*
 * Shows how the player's place in the league changed since last time. Open checks the board and
 * copies its rows, OnOpened puts the player back at the old place and fills the list, and a
 * coroutine then moves the row to its new place. If the old place has a cell, that cell moves; if
 * not, a separate copy flies in from the list's edge. Both ways end in Finish, which gives the
 * data the final order and hands the list back to the user. Close stops whatever still runs.
 */
#include "leagues/views/LeaderboardProgressPanel.h"

#include "backend/OrvGm.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "framework/CoroutineController.h"
#include "leagues/OrvLeaderboardController.h"
#include "leagues/views/LeaderboardCellView.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "leagues/views/LeagueCountdown.h"
#include "ui/navigation/Nav.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

/// Waits until the tween has ended, or its target has gone.
Routine WaitFor(Tween tween) {
    // Held by value, so the tween handle stays valid in the routine's frame while it waits.
    const auto ended = [tween] { return !tween.IsActive(); };
    co_await Until(ended);
}

} // namespace

// Moves one row and numbers them all again from the rank that stood first. With ranks 1 to 4,
// moving index 3 to index 1 turns A B C D into A D B C, ranked 1 to 4 again. Null rows get no rank
// and use none up. The entries are changed in place.
void LeaderboardProgressPanel::SwapPlayerRank(Rows& rows, int oldIndex, int newIndex) {
    if (oldIndex < 0 || oldIndex >= static_cast<int>(rows.size()))
        return;
    const auto first = std::ranges::find_if(rows, [](const auto& row) { return row != nullptr; });
    if (first == rows.end())
        return;
    // Read before the move, as the moved row may itself be the first.
    std::uint32_t rank = (*first)->PlayerRank;
    std::shared_ptr<LeagueEntryData> moved = rows[static_cast<size_t>(oldIndex)];
    rows.erase(rows.begin() + oldIndex);
    // The new index is meant for the list after the removal; one past the end appends, and a
    // negative one goes to the front.
    if (newIndex >= static_cast<int>(rows.size()))
        rows.push_back(std::move(moved));
    else
        rows.insert(rows.begin() + std::max(newIndex, 0), std::move(moved));
    for (const std::shared_ptr<LeagueEntryData>& row : rows) {
        if (row)
            row->PlayerRank = rank++;
    }
}

// Puts a separator back after the player's row has moved across it. It takes the indices the other
// way round: the old one is where the row stands now, the new one where it came from. Say the row
// went from 5 to 1 with a separator at 3. The insertion pushed the separator to 4, and the second
// branch brings it back to 3. A fall from 1 to 5 pulls it to 2, and the first branch mends that.
void LeaderboardProgressPanel::SwapPromotionAreas(Rows& rows, int oldIndex, int newIndex, int promotionRank,
                                                  int relegationRank) {
    const auto count = static_cast<int>(rows.size());
    for (const int zone : {promotionRank, relegationRank}) {
        if (zone == -1)
            continue;
        if (zone < oldIndex && newIndex < zone && zone - 1 >= 0 && zone < count) {
            auto separator = rows[static_cast<size_t>(zone - 1)];
            rows.erase(rows.begin() + zone - 1);
            rows.insert(rows.begin() + zone, std::move(separator));
        } else if (oldIndex < zone && zone < newIndex && zone + 1 < count) {
            auto separator = rows[static_cast<size_t>(zone) + 1];
            rows.erase(rows.begin() + zone + 1);
            rows.insert(rows.begin() + zone, std::move(separator));
        }
    }
}

void LeaderboardProgressPanel::Refuse(const PanelParams& parameters, const std::string& error) {
    Log.Error(error);
    // Reported as closed at once, so that the panels queued after this one still come.
    Initialize(parameters);
    OnClosed();
}

// The refusals come before _params is set and before the subscription, so for a refused panel
// OnOpened, the countdown and the list part of Close have nothing to do.
void LeaderboardProgressPanel::Open(const PanelParams& parameters) {
    _leaderboardData.clear();
    _usedFarAnimation = false;
    const auto* given = parameters.TryAs<LeaderboardProgressPanelParams>();
    if (!given) {
        Refuse(parameters, "Params is null.");
        return;
    }
    const LeaderboardParams& board = given->LeaderboardData;
    if (board.LeaderboardEntryData.empty()) {
        Refuse(parameters, "Params.LeaderboardData.LeaderboardEntryData is null.");
        return;
    }
    const auto count = static_cast<int>(board.LeaderboardEntryData.size());
    if (board.PlayerIndex < 0 || board.PlayerIndex >= count) {
        Refuse(parameters, "The player has no row in the league.");
        return;
    }
    _params = *given;
    _playerNewIndex = board.PlayerIndex;
    // Ranks start at 1 and indices at 0, so rank 4 becomes index 3. Rank 0 gives the first row,
    // and a rank beyond the list gives the last.
    _playerPreviousIndex = std::clamp(board.PlayerPreviousRank - 1, 0, count - 1);
    _promotionRank = board.PromotionRank;
    _relegationRank = board.LeagueLevel == 1 ? -1 : board.RelegationRank;
    _lessThanDayText = Localization::Translate("Popups/RemainingTime");

    for (size_t index = 0; index < board.LeaderboardEntryData.size(); ++index) {
        // Copied, because SwapPlayerRank writes new ranks into the entries and the board's own
        // must keep theirs.
        if (auto row = std::dynamic_pointer_cast<LeagueEntryData>(board.LeaderboardEntryData[index]))
            _leaderboardData.push_back(std::make_shared<LeagueEntryData>(*row));
        else
            Log.Error(fmt::format("{} leaderboard has an invalid entry at index {}. EnryData is Null: {}",
                                  ModeName(board.Mode), index, !board.LeaderboardEntryData[index]));
    }
    Log.Debug(fmt::format("Player new index: {}\n", _playerNewIndex));
    Log.Debug(fmt::format("Player previous index: {}\n", _playerPreviousIndex));
    OrvLeaderboardController::LeaderboardExpired.Subscribe(this, &LeaderboardProgressPanel::OnLeaderboardExpired);
    UpdateCountdown(); // the panel can show before the next update
    PanelView::Open(parameters);
}

void LeaderboardProgressPanel::OnOpened() {
    PanelView::OnOpened();
    if (!_params)
        return;
    // From the new place back to the old one, so that the list first shows the former standing.
    SwapPlayerRank(_leaderboardData, _playerNewIndex, _playerPreviousIndex);
    Scroller->Initialize(_leaderboardData, _playerNewIndex, true, _promotionRank, _relegationRank, false, false);
    // Read back from the scroller after it was filled, so the positions used from here on are the
    // list's own.
    _promotionRank = Scroller->PromotionRank();
    _relegationRank = Scroller->RelegationRank();
    // Turns plain row indices into list positions that count the separators. With separators at 3
    // and 8, index 2 stays, while 7 becomes 8 at the first test and then 9 at the second. The
    // second test relies on the first having run.
    for (int* index : {&_playerNewIndex, &_playerPreviousIndex}) {
        if (_promotionRank != -1 && *index >= _promotionRank)
            ++*index;
        if (_relegationRank != -1 && *index >= _relegationRank)
            ++*index;
    }
    // If the panel is closed and opened again before the callback runs, the number differs and the
    // stale callback starts nothing.
    const int opening = OpeningNumber();
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this, opening] {
        if (opening == OpeningNumber() && IsOpen())
            StartAnimation();
    }));
}

void LeaderboardProgressPanel::StartAnimation() {
    Scroller->ReloadData(_playerNewIndex);
    // Scrolling stays off while rows move, since the animation relies on cells and positions
    // holding still; Finish and Close turn it on again.
    Scroller->Enable(false);
    OnAnimationComplete();

    // The copy flies in along the list's edges, as the pinned row would stand there.
    const Rect list = Scroller->RectTransform().WorldRect();
    // Half a cell inside the edge: with the list's top at 500 and a cell 100 high, the upper
    // position is 450.
    const float halfHeight = DummyPlayerCell->RectTransform().WorldRect().Height() / 2;
    const float z = DummyPlayerCell->Owner().Position().z;
    _dummyCellDefaultPositionUp = {list.Center().x, list.Max.y - halfHeight, z};
    _dummyCellDefaultPositionDown = {list.Center().x, list.Min.y + halfHeight, z};

    // Without a cell for the old place there is nothing on screen to move, so the copy takes its
    // part.
    _usedFarAnimation = Scroller->GetCellAtIndex(_playerPreviousIndex) == nullptr;
    const std::function<void()> done = WhileAlive(this, [this] { OnAnimationComplete(); });
    Routine sequence = _usedFarAnimation ? FarDistanceAnimation(done) : CloseDistanceAnimation(done);
    // Close and IsAnimating find the routine by this key.
    CoroutineController::StartCoroutine(std::move(sequence), AnimationCoroutineKey, true);
}

Routine LeaderboardProgressPanel::ScaleTo(Ref<SceneObject> row, Vec3 scale) {
    if (!row)
        co_return;
    co_await WaitFor(Tween::Scale(*row, scale, ScaleDuration).WithEase(ScaleEase).InRealTime());
}

Routine LeaderboardProgressPanel::MoveCells(Ref<SceneObject> moving, Vec3 end, int direction) {
    // One row's height plus the gap. Direction 1 means the player climbs, so the rows passed go
    // down: height 100 and spacing 10 give -110.
    const float step = (DummyPlayerCell->RectTransform().Height() + Scroller->Spacing()) * (direction == 1 ? -1 : 1);
    // Runs from the new place up to, but not including, the old one. Direction 0 is shut out, as
    // the index would never advance.
    for (int index = _playerNewIndex; index != _playerPreviousIndex && direction != 0; index += direction) {
        LeaderboardCellView* cell = Scroller->GetCellAtIndex(index);
        if (!cell)
            continue;
        // A row next to a separator, in the direction of travel, has to pass it and goes two
        // steps, so the separator keeps its place. Climbing from 5 to 1 with one at 3, the row at
        // 2 moves two steps and the rows at 1 and 4 move one.
        const bool jumps = index + direction == _promotionRank || index + direction == _relegationRank;
        AnchoredRect& rect = cell->RectTransform();
        UiTween::AnchoredMoveY(rect, rect.AnchoredPosition().y + step * (jumps ? 2.0f : 1.0f), MovementDuration)
            .WithEase(MovementEase)
            .InRealTime();
    }
    // Only the player's row is waited for; the others were started with the same duration and need
    // no wait of their own.
    if (moving)
        co_await WaitFor(Tween::Move(*moving, end, MovementDuration).WithEase(MovementEase).InRealTime());
}

Routine LeaderboardProgressPanel::CloseDistanceAnimation(std::function<void()> onComplete) {
    co_await RealSeconds(Delay);
    // Looked up after the delay, as a cell found earlier might by then show another row.
    LeaderboardCellView* row = Scroller->GetCellAtIndex(_playerPreviousIndex);
    LeaderboardCellView* target = Scroller->GetCellAtIndex(_playerNewIndex);
    if (row && target) {
        const Ref<SceneObject> moving = &row->Owner();
        // Taken before anything moves, because the target cell is itself among those pushed aside.
        const Vec3 end = target->Owner().Position();
        const int direction = Sign(_playerPreviousIndex - _playerNewIndex);
        const Vec3 scale = moving->LocalScale();
        co_await ScaleTo(moving, ScaleAmount);
        co_await MoveCells(moving, end, direction);
        co_await ScaleTo(moving, scale);
    }
    // Runs even when a cell was missing, so the list still reaches its final order and can be
    // scrolled again.
    Finish(onComplete);
}

Routine LeaderboardProgressPanel::FarDistanceAnimation(std::function<void()> onComplete) {
    DummyPlayerCell->SetData(*Scroller, _leaderboardData[static_cast<size_t>(_playerPreviousIndex)],
                             _playerPreviousIndex);
    co_await RealSeconds(Delay);
    if (LeaderboardCellView* target = Scroller->GetCellAtIndex(_playerNewIndex)) {
        const Ref<SceneObject> moving = &DummyPlayerCell->Owner();
        const Vec3 end = target->Owner().Position();
        const int direction = Sign(_playerPreviousIndex - _playerNewIndex);
        // A climbing player comes from below and starts at the lower edge; a falling one starts at
        // the upper.
        moving->SetPosition(direction == 1 ? _dummyCellDefaultPositionDown : _dummyCellDefaultPositionUp);
        moving->SetActive(true);
        const Vec3 scale = moving->LocalScale();
        co_await ScaleTo(moving, ScaleAmount);
        co_await MoveCells(moving, end, direction);
        co_await ScaleTo(moving, scale);
    }
    // Hidden before Finish draws the real row at the new place, so the player is not shown twice.
    DummyPlayerCell->Owner().SetActive(false);
    Finish(onComplete);
}

// Undoes the move made in OnOpened. The player's row must go first, as SwapPromotionAreas looks
// for the separators where that move has pushed them.
void LeaderboardProgressPanel::Finish(const std::function<void()>& onComplete) {
    SwapPlayerRank(_leaderboardData, _playerPreviousIndex, _playerNewIndex);
    SwapPromotionAreas(_leaderboardData, _playerNewIndex, _playerPreviousIndex, _promotionRank, _relegationRank);
    Scroller->SetDataAfterAnimation(_leaderboardData, _playerNewIndex);
    Scroller->InitPlayerCellClone();
    Scroller->Enable(true);
    if (onComplete)
        onComplete();
}

bool LeaderboardProgressPanel::IsAnimating() const {
    return CoroutineController::IsCoroutineRunning(AnimationCoroutineKey);
}

void LeaderboardProgressPanel::OnAnimationComplete() {
    Log.Debug("Leaderboard Progress Popup animation completed");
}

void LeaderboardProgressPanel::OnOkayButtonClicked() {
    ClosePanel();
}

void LeaderboardProgressPanel::OnLeaderboardExpired(Leaderboard& /*board*/) {
    OnOkayButtonClicked();
}

void LeaderboardProgressPanel::OnFailedToLoadData() {
    Nav::Overlay()->Open(OverlayParams("NoInternetOverlay", false, true, true));
}

void LeaderboardProgressPanel::OnUpdate() {
    UpdateCountdown();
}

void LeaderboardProgressPanel::UpdateCountdown() {
    if (!RemainingTimeText || !_params || _lessThanDayText.empty())
        return;
    // Taken anew from the server's time at each update rather than counted down, so no error
    // builds up.
    _remainingTime = _params->LeaderboardData.ExpireDateTime - OrvGm::ServerTimeNow();
    RemainingTimeText->SetText(LeagueCountdownText(_remainingTime, _lessThanDayText));
}

void LeaderboardProgressPanel::Close() {
    if (_params) {
        Scroller->SetDataAfterAnimation(_leaderboardData, _playerNewIndex);
        Scroller->InitPlayerCellClone();
        Scroller->Enable(true);
        Scroller->ClearAll();
    }
    // Otherwise the routine could go on to Finish and fill the list that was just cleared.
    if (IsAnimating())
        CoroutineController::StopCoroutine(AnimationCoroutineKey);
    if (DummyPlayerCell) {
        // Stopping the routine does not end a tween it had started, which would go on moving the
        // copy.
        Tween::KillAll(DummyPlayerCell->Owner());
        DummyPlayerCell->Owner().SetActive(false);
    }
    PanelView::Close();
    OrvLeaderboardController::LeaderboardExpired.Unsubscribe(this, &LeaderboardProgressPanel::OnLeaderboardExpired);
    // Once this is empty, updates leave the countdown alone and another Close skips the list.
    _params.reset();
    OnClosed();
}

} // namespace Game

/*
 * Feeds a recycling list with one board's rows and keeps a copy of the player's row at the list's
 * edge. Initialize adds the zone separators to the caller's rows, stores them and reloads the
 * list, which gets its views from BindRow. InitPlayerCellClone needs the rows to be set, since it
 * searches them; after it, OnUpdate moves, shows or hides the copy while snapping is on. Enable
 * freezes the visible rows for another view's animation, and SetDataAfterAnimation brings in the
 * resulting order.
 */
#include "leagues/views/LeaderboardScrollerElement.h"

#include "backend/OrvGm.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/CoroutineController.h"
#include "leagues/views/LeaderboardCellView.h"

#include <algorithm>

namespace Game {

using namespace Engine;
using Orvanta::CoroutineController;

namespace {

/// Rows this near either end show the end itself.
constexpr int EdgeRows = 6;

/// A zone rank that marks no zone: the server sends 0 or -1 for none.
int ZoneRank(int rank) {
    return rank > 0 ? rank : -1;
}

/// Inserts a separator at `rank` when it falls inside the rows, and moves the player's index past it.
void InsertSeparator(LeaderboardScrollerElement::Rows& rows, int rank, int& playerIndex) {
    // A rank equal to the row count is refused too, so a separator has a row after it when it goes
    // in. With 10 rows, rank 3 puts the null at index 3; a player at index 3 moves to 4, one at
    // index 2 stays.
    if (rank == -1 || rank >= static_cast<int>(rows.size()))
        return;
    rows.insert(rows.begin() + rank, nullptr);
    if (playerIndex >= rank)
        ++playerIndex;
}

} // namespace

void LeaderboardScrollerElement::OnCreate() {
    if (!Scroller)
        Scroller = Owner().Get<RecyclingList>();
    if (!ScrollRect)
        ScrollRect = Owner().Get<ScrollView>();
    if (Scroller)
        Scroller->SetSource(this);
}

void LeaderboardScrollerElement::Initialize(Rows& rows, int playerIndex, bool isLeaguePanel, int promotionRank,
                                            int relegationRank, bool snappingEnable, bool animateInternal) {
    _isLeaguePanel = isLeaguePanel;
    _promotionRank = ZoneRank(promotionRank);
    _relegationRank = ZoneRank(relegationRank);
    if (_isLeaguePanel) {
        // The promotion separator goes in first, so the relegation rank is an index into rows that
        // already hold it. With 20 rows and ranks 3 and 10, the second null lands at index 10 with
        // nine ranked rows above it.
        InsertSeparator(rows, _promotionRank, playerIndex);
        InsertSeparator(rows, _relegationRank, playerIndex);
    }
    // Separators that did not fit mark nothing.
    const auto isSeparator = [&rows](int index) {
        return index >= 0 && index < static_cast<int>(rows.size()) && !rows[static_cast<size_t>(index)];
    };
    // IsZoneIndex relies on these two fields, so each is kept only when a null row really stands
    // at that index.
    if (!_isLeaguePanel || !isSeparator(_promotionRank))
        _promotionRank = -1;
    if (!_isLeaguePanel || !isSeparator(_relegationRank))
        _relegationRank = -1;

    // The vector is copied but its entries are shared, so the caller can reorder its own rows
    // without moving the list's.
    _rows = rows;
    _playerIndex = playerIndex;
    SetSnappingEnabled(snappingEnable);
    _animateInternal = animateInternal;
    const auto count = static_cast<float>(_rows.size());
    // Gaps lie only between rows, and the max keeps an empty list at 0. Three rows of 150 with a
    // gap of 10 make 20 + 450 = 470.
    _totalContentHeight = Spacing() * std::max(count - 1, 0.0f) + CellHeight * count;
    ReloadData(_playerIndex);
}

// Between the two ends the result is the row's lower edge as a share of the content height. With
// 20 rows of 150 and no gap, row 9 gives 1500 / 3000 = 0.5, while row 15 is past 20 - 6 and gives
// 1.
float LeaderboardScrollerElement::IndexToPercentage(int index) const {
    if (index < EdgeRows || _totalContentHeight <= 0)
        return 0.0f;
    if (index > RowCount() - EdgeRows)
        return 1.0f;
    const auto at = static_cast<float>(index);
    return std::clamp((CellHeight * (at + 1) + Spacing() * at) / _totalContentHeight, 0.0f, 1.0f);
}

void LeaderboardScrollerElement::FocusPlayerAfterInitialized() {
    if (_rows.empty())
        return;
    if (_loadedOnce) {
        ReloadData(_playerIndex);
        return;
    }
    // Only the first focus waits for a physics step; once it has run, later calls reload at once.
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        _loadedOnce = true;
        ReloadData(_playerIndex);
    }));
}

void LeaderboardScrollerElement::OnEnable() {
    if (!_rows.empty() && _animateInternal)
        FocusPlayerAfterInitialized();
}

void LeaderboardScrollerElement::InitPlayerCellClone() {
    // The search runs from the end, so the last entry with the player's id wins; separators are
    // null and are skipped.
    const auto own = std::ranges::find_if(_rows.rbegin(), _rows.rend(), [](const auto& row) {
        return row && row->PlayerId == Orvanta::OrvGm::PlayerId();
    });
    SceneObject* parent = Owner().Parent();
    if (!_playerCellClone && parent)
        _playerCellClone = &CellTemplate.Instantiate(parent).Require<LeaderboardCellView>();
    if (!_playerCellClone)
        return;

    // The copy lines up with the list's top or bottom edge.
    AnchoredRect& copy = _playerCellClone->RectTransform();
    copy.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copy.SetSizeDelta({RectTransform().Width(), CellHeight});
    const Rect list = RectTransform().WorldRect();
    const float halfHeight = copy.WorldRect().Height() / 2;
    const float z = _playerCellClone->Owner().Position().z;
    // Half a row inward from each edge, so the pinned copy lies inside the list. For a list from y
    // 0 to 1000 and a half height of 75, the centres are 925 and 75.
    _topPosition = {list.Center().x, list.Max.y - halfHeight, z};
    _bottomPosition = {list.Center().x, list.Min.y + halfHeight, z};
    // Turns the reverse iterator into a forward index: in 10 rows, a match in the last one is 10
    // away from rend and gives 9.
    if (own != _rows.rend())
        _playerCellClone->SetData(*this, *own, static_cast<int>(_rows.rend() - own) - 1);
    _playerCellClone->Owner().SetActive(false);
}

void LeaderboardScrollerElement::OnUpdate() {
    if (_snappingEnabled)
        PinPlayerCell();
}

void LeaderboardScrollerElement::PinPlayerCell() {
    LeaderboardCellView* row = PlayerCellView();
    // Without a view for the player's row the copy is left as it was, so it stays at the edge
    // where it was last pinned.
    if (!row || !_playerCellClone || !_playerCellClone->Data())
        return;
    SceneObject& copy = _playerCellClone->Owner();
    const float height = row->Owner().Position().y;
    if (height > _topPosition.y) {
        copy.SetPosition(_topPosition);
        copy.SetActive(true);
    } else if (height < _bottomPosition.y) {
        copy.SetPosition(_bottomPosition);
        copy.SetActive(true);
    } else {
        copy.SetActive(false);
    }
}

void LeaderboardScrollerElement::Enable(bool enable) {
    const auto apply = [this, enable] {
        if (enable) {
            // The exchange empties the stored cells as it hands them over, so a second release has
            // nothing left to restore.
            for (const Ref<LeaderboardCellView>& cell : std::exchange(_frozenCells, {})) {
                if (cell)
                    cell->LayoutElement().IgnoreLayout = false;
            }
        } else {
            // Freezing runs a physics step after the call, so the rows visible at that later
            // moment are the ones taken out of the layout.
            for (int index = Scroller->FirstVisibleIndex(); index <= Scroller->LastVisibleIndex(); ++index) {
                if (LeaderboardCellView* cell = GetCellAtIndex(index)) {
                    cell->LayoutElement().IgnoreLayout = true;
                    _frozenCells.emplace_back(cell);
                }
            }
        }
        ScrollRect->SetEnabled(enable);
        Scroller->SetEnabled(enable);
        Enabled.Raise(enable);
        // This replaces the snapping value given to Initialize: a release turns snapping on and a
        // freeze turns it off.
        CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this, enable] { SetSnappingEnabled(enable); }));
    };
    if (enable)
        apply();
    else
        CoroutineController::DoAfterFixedUpdate(WhileAlive(this, apply));
}

void LeaderboardScrollerElement::SetDataAfterAnimation(const Rows& rows, int index) {
    // The content height is not computed again here, so the scroll position fits only if the row
    // count, separators included, is the one Initialize stored.
    _rows = rows;
    _playerIndex = index;
    ReloadData(index);
}

void LeaderboardScrollerElement::ReloadData(int index) {
    Scroller->Reload(IndexToPercentage(index));
}

void LeaderboardScrollerElement::ClearAll() {
    Scroller->ClearAll();
}

void LeaderboardScrollerElement::Snap() {
    Scroller->Snap();
}

LeaderboardCellView* LeaderboardScrollerElement::GetCellAtIndex(int index) const {
    RowView* view = Scroller ? Scroller->ViewAt(index) : nullptr;
    return view ? dynamic_cast<LeaderboardCellView*>(view) : nullptr;
}

LeaderboardCellView* LeaderboardScrollerElement::PlayerCellView() const {
    LeaderboardCellView* cell = GetCellAtIndex(_playerIndex);
    return cell && cell->IsPlayer ? cell : nullptr;
}

bool LeaderboardScrollerElement::IsScrolling() const {
    return Scroller && Scroller->IsScrolling() && Scroller->Speed() > TapSpeedThreshold;
}

void LeaderboardScrollerElement::SetSnappingEnabled(bool enabled) {
    _snappingEnabled = enabled;
    // Hidden here because OnUpdate no longer reaches PinPlayerCell once snapping is off.
    if (!enabled && _playerCellClone)
        _playerCellClone->Owner().SetActive(false);
}

float LeaderboardScrollerElement::Spacing() const {
    return Scroller ? Scroller->Spacing : 0.0f;
}

AnchoredRect& LeaderboardScrollerElement::RectTransform() const {
    return Owner().Require<AnchoredRect>();
}

void LeaderboardScrollerElement::OnCellViewDrag(const PointerRecord& pointer) {
    if (ScrollRect && ScrollRect->Enabled())
        ScrollRect->OnDrag(pointer);
}

void LeaderboardScrollerElement::OnCellViewBeginDrag(const PointerRecord& pointer) {
    if (ScrollRect && ScrollRect->Enabled())
        ScrollRect->OnBeginDrag(pointer);
}

void LeaderboardScrollerElement::OnCellViewEndDrag(const PointerRecord& pointer) {
    if (ScrollRect && ScrollRect->Enabled())
        ScrollRect->OnEndDrag(pointer);
}

float LeaderboardScrollerElement::RowHeight(int /*index*/) const {
    return CellHeight;
}

bool LeaderboardScrollerElement::IsZoneIndex(int index) const {
    return _isLeaguePanel && index != -1 && (index == _promotionRank || index == _relegationRank);
}

RowView& LeaderboardScrollerElement::BindRow(RecyclingList& list, int index) {
    // The template roots must carry the expected view types, as a failed reference cast throws. A
    // null row that is not at the promotion index is shown as the other zone.
    if (IsZoneIndex(index) || !_rows[static_cast<size_t>(index)]) {
        auto& zone = dynamic_cast<LeaderboardZoneCellView&>(list.TakeView(ZoneCellTemplate));
        zone.SetData(index == _promotionRank);
        return zone;
    }
    auto& cell = dynamic_cast<LeaderboardCellView&>(list.TakeView(CellTemplate));
    cell.SetData(*this, _rows[static_cast<size_t>(index)], index);
    return cell;
}

} // namespace Game

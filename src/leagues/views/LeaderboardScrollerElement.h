#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/ui/RecyclingList.h"
#include "leagues/LeagueEntryData.h"

#include <memory>
#include <vector>

namespace Engine {
class AnchoredRect;
struct PointerRecord;
class ScrollView;
} // namespace Engine

namespace Game {

class LeaderboardCellView;

/// One board's rows in rank order over a recycling list: the player's row highlighted, in a League board the two zone
/// separators, and a copy of the player's row pinned to the top or bottom edge while the row itself is out of sight.
/// The list can be frozen, its visible rows staying where they are, while another view animates them.
class LeaderboardScrollerElement : public Engine::Component, public Engine::RowSource {
public:
    using Rows = std::vector<std::shared_ptr<LeagueEntryData>>; ///< A null entry is a zone separator.

    Engine::Event<bool> Enabled; ///< Raised when the list is released (true) or frozen (false).

    Engine::Ref<Engine::RecyclingList> Scroller;
    Engine::Ref<Engine::ScrollView> ScrollRect;
    float TapSpeedThreshold = 400.0f; ///< Layout units a second above which a tap on a row is ignored.

    Engine::Template ZoneCellTemplate; ///< Its root has a `LeaderboardZoneCellView`.
    Engine::Template CellTemplate;     ///< Its root has a `LeaderboardCellView`.
    float CellHeight = 150.0f;         ///< Of the ranked row that `CellTemplate` builds.

    /// Sets the list up and shows it at the player's row. In a League board the zone separators are inserted into
    /// `rows`, and `playerIndex` follows them. A zone rank of 0 or less, or -1, means that there is no such zone.
    void Initialize(Rows& rows, int playerIndex, bool isLeaguePanel, int promotionRank, int relegationRank,
                    bool snappingEnable, bool animateInternal);

    /// The scroll position, from 0 to 1, that shows that row.
    float IndexToPercentage(int index) const;

    void FocusPlayerAfterInitialized();

    /// Creates the pinned copy once and binds it to the player's row; it stays unbound when the player has none.
    void InitPlayerCellClone();

    /// Releases (true, at once) or freezes (false, a physics step later) the list.
    void Enable(bool enable);

    void SetDataAfterAnimation(const Rows& rows, int index);
    void ReloadData(int index);
    void ClearAll();
    void Snap();

    /// The view shown for a ranked row; null for a separator or a row out of sight.
    LeaderboardCellView* GetCellAtIndex(int index) const;
    /// The view shown at the player's index, when it is the player's.
    LeaderboardCellView* PlayerCellView() const;

    bool IsScrolling() const;
    bool SnappingEnabled() const { return _snappingEnabled; }
    void SetSnappingEnabled(bool enabled);
    float Spacing() const;
    Engine::AnchoredRect& RectTransform() const;

    const Rows& Data() const { return _rows; }
    int PlayerIndex() const { return _playerIndex; }
    int PromotionRank() const { return _promotionRank; }
    int RelegationRank() const { return _relegationRank; }
    Engine::Ref<LeaderboardCellView> PlayerCellClone() const { return _playerCellClone; }

    // The drags of a row, passed on so that dragging on a row scrolls the list.
    void OnCellViewDrag(const Engine::PointerRecord& pointer);
    void OnCellViewBeginDrag(const Engine::PointerRecord& pointer);
    void OnCellViewEndDrag(const Engine::PointerRecord& pointer);

    int RowCount() const override { return static_cast<int>(_rows.size()); }
    float RowHeight(int index) const override;
    Engine::RowView& BindRow(Engine::RecyclingList& list, int index) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool IsZoneIndex(int index) const;
    void PinPlayerCell();

    int _playerIndex = -1;
    int _promotionRank = -1;
    int _relegationRank = -1;
    bool _animateInternal = false;
    bool _loadedOnce = false;
    Rows _rows;
    std::vector<Engine::Ref<LeaderboardCellView>> _frozenCells; ///< Taken out of the layout while frozen.
    Engine::Vec3 _topPosition;
    Engine::Vec3 _bottomPosition;
    bool _isLeaguePanel = false;
    float _totalContentHeight = 0.0f;
    Engine::Ref<LeaderboardCellView> _playerCellClone;
    bool _snappingEnabled = false;
};

} // namespace Game

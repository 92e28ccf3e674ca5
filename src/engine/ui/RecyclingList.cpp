/*
 * Keeps views only for the rows that overlap the scroll view's rectangle. `Reload` turns the
 * source's heights into two ascending tables of row edges, and each late update searches them for
 * the range in sight. Views that leave the range go to a spare pool, from which the source draws
 * again through `TakeView` while it binds a row. The tables are read from the source only in
 * `Reload`, so a change in row count or height needs another one.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

void RecyclingList::Reload(float position) {
    for (const auto& [index, view] : std::exchange(_shown, {}))
        Recycle(*view);

    _tops.clear();
    _bottoms.clear();
    const int count = _source ? _source->RowCount() : 0;
    for (int index = 0; index < count; ++index) {
        // Heights of 100 and 50 with a spacing of 10 give tops 0 and 110 and bottoms 100 and 160.
        // No spacing follows the last row.
        _tops.push_back(index == 0 ? 0.0f : _bottoms.back() + Spacing);
        _bottoms.push_back(_tops.back() + _source->RowHeight(index));
    }

    AnchoredRect& content = *Scroller().Content;
    content.SetSize({content.Width(), count == 0 ? 0.0f : _bottoms.back()});
    // Must come after the content's resizing, since `MaxOffset` is worked out from its height.
    Scroller().SetOffset(position * Scroller().MaxOffset());
    ShowVisibleRows();
}

void RecyclingList::ClearAll() {
    // Shown views join the spare ones first, so the next loop destroys both kinds.
    for (const auto& [index, view] : std::exchange(_shown, {}))
        Recycle(*view);
    for (const Ref<RowView>& view : std::exchange(_spare, {}))
        view->Owner().Destroy();
    _tops.clear();
    _bottoms.clear();
}

void RecyclingList::Snap() {
    const float offset = Scroller().Offset();
    // Of two equally near rows the upper wins. `SetOffset` clamps, so near the end the list may
    // stop short of that row's top.
    const auto nearest = std::ranges::min_element(_tops, {}, [offset](float top) { return std::abs(top - offset); });
    if (nearest != _tops.end())
        Scroller().SetOffset(*nearest);
}

RowView& RecyclingList::TakeView(const Template& rowTemplate) {
    // Views are reused only for the template they were made from, as each template may have
    // different children.
    const auto spare = std::ranges::find(_spare, rowTemplate, [](const Ref<RowView>& view) { return view->_template; });
    if (spare == _spare.end()) {
        auto& view = rowTemplate.Instantiate(&Scroller().Content->Owner()).Require<RowView>();
        view._template = rowTemplate;
        return view;
    }
    RowView& view = **spare;
    _spare.erase(spare);
    view.Owner().SetActive(true);
    return view;
}

RowView* RecyclingList::ViewAt(int index) const {
    const auto shown = _shown.find(index);
    return shown == _shown.end() ? nullptr : shown->second.Get();
}

float RecyclingList::Speed() const {
    return std::abs(Scroller().Velocity());
}

ScrollView& RecyclingList::Scroller() const {
    return Owner().Require<ScrollView>();
}

void RecyclingList::ShowVisibleRows() {
    const float top = Scroller().Offset();
    const float bottom = top + Owner().Require<AnchoredRect>().Height();
    // Rows that merely touch an edge don't count. With tops 0, 110, 220 and bottoms 100, 210, 320,
    // a window from 100 to 220 gives first = 1 and end = 2, so row 1 alone.
    const auto first = static_cast<int>(std::ranges::upper_bound(_bottoms, top) - _bottoms.begin());
    const auto end = static_cast<int>(std::ranges::lower_bound(_tops, bottom) - _tops.begin());

    // Recycling comes before binding, so that the rows scrolling in can take over the views of
    // those scrolling out.
    std::erase_if(_shown, [&](const auto& shown) {
        const bool outOfSight = shown.first < first || shown.first >= end;
        if (outOfSight)
            Recycle(*shown.second);
        return outOfSight;
    });
    for (int index = first; index < end; ++index) {
        if (!_shown.contains(index)) {
            RowView& view = _source->BindRow(*this, index);
            view._dataIndex = index;
            _shown[index] = &view;
        }
        // Rows already shown are placed again too, so one that stops ignoring the layout returns
        // to its spot.
        Place(*_shown[index]);
    }
}

void RecyclingList::Place(RowView& view) const {
    if (const auto* item = view.Owner().Get<LayoutItem>(); item && item->IgnoreLayout)
        return;
    const auto index = static_cast<size_t>(view._dataIndex);
    const float height = _bottoms[index] - _tops[index];
    auto& area = view.Owner().Require<AnchoredRect>();
    area.SetAnchors({0, 1}, {1, 1});
    area.SetSizeDelta({0, height});
    // The position is that of the pivot, and y runs up. A row with top 110, height 50 and pivot
    // 0.5 goes to -135, its middle.
    area.SetAnchoredPosition({0, -_tops[index] - height * (1 - area.Pivot().y)});
}

// The view keeps its template, by which `TakeView` finds it again.
void RecyclingList::Recycle(RowView& view) {
    view._dataIndex = -1;
    view.Owner().SetActive(false);
    _spare.emplace_back(&view);
}

} // namespace Engine

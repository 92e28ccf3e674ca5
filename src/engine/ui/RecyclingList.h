#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <map>
#include <vector>

namespace Engine {

class RecyclingList;
class ScrollView;

/// The root component of a row of a recycling list.
class RowView : public Component {
public:
private:
    friend class RecyclingList;

    int _dataIndex = -1;
    Template _template;
};

/// Where a recycling list gets its rows.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual int RowCount() const = 0;
    virtual float RowHeight(int index) const = 0;

    /// Takes a view with `list.TakeView` and fills it in.
    virtual RowView& BindRow(RecyclingList& list, int index) = 0;
};

/// A long list, beside a `ScrollView`, that has views only for the rows in sight. A row whose `LayoutItem` ignores the
/// layout is left where it is. While the component is disabled no row is bound, placed or recycled.
class RecyclingList : public Component {
public:
    float Spacing = 0.0f;

    /// The source must last as long as the list.
    void SetSource(RowSource* source) { _source = source; }

    /// Asks for all rows afresh and scrolls to a position from 0 (the first row) to 1 (the last).
    void Reload(float position = 0.0f);

    /// Destroys every view and forgets the rows.
    void ClearAll();

    /// Stops at the nearest row's edge.
    void Snap();

    /// An unused view of that template, whose root has a `RowView`.
    RowView& TakeView(const Template& rowTemplate);

    /// Null for a row that is out of sight.
    RowView* ViewAt(int index) const;

    /// The rows in sight; the last is below the first when there are none.
    int FirstVisibleIndex() const { return _shown.empty() ? 0 : _shown.begin()->first; }
    int LastVisibleIndex() const { return _shown.empty() ? -1 : _shown.rbegin()->first; }

    bool IsScrolling() const { return Speed() > 0.0f; }
    float Speed() const; ///< Layout units a second.

    void OnLateUpdate() override { ShowVisibleRows(); }

private:
    ScrollView& Scroller() const;
    void ShowVisibleRows();
    void Place(RowView& view) const;
    void Recycle(RowView& view);

    RowSource* _source = nullptr;
    std::vector<float> _tops; ///< Of each row, measured down from the content's top.
    std::vector<float> _bottoms;
    std::map<int, Ref<RowView>> _shown;
    std::vector<Ref<RowView>> _spare;
};

} // namespace Engine

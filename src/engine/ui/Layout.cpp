/*
 * Sizes and places rectangles by applying rules in rounds until one changes nothing or the limit
 * is reached. Enabled rules register with `UiSystem`, while `Rebuild` gathers those under one
 * object and applies them at once. `SizeFitter` takes its size from a label or a group's content.
 * A group compares its inputs with those it last applied and, if they differ, has its subclass's
 * `Arrange` put the children in position through `Place`.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

#include <ranges>

namespace Engine {
namespace {

/// Deeper than any honest nesting; it stops two rules that contradict each other.
constexpr int MostRounds = 8;

/// In layout units.
constexpr float NegligibleChange = 0.01f;

} // namespace

void Layout::Rebuild(SceneObject& root) {
    std::vector<Ref<LayoutRule>> rules;
    for (LayoutRule* rule : root.GetAllInChildren<LayoutRule>()) {
        if (rule->Enabled())
            rules.emplace_back(rule);
    }
    ApplyUntilAtRest(rules);
}

void Layout::ApplyUntilAtRest(const std::vector<Ref<LayoutRule>>& rules) {
    for (int round = 0; round < MostRounds; ++round) {
        int applied = 0;
        // Children are enabled after their parents, and their sizes are needed first.
        for (const Ref<LayoutRule>& rule : rules | std::views::reverse)
            applied += rule->Apply() ? 1 : 0;
        if (applied == 0)
            return;
        Ui::Work().Layouts += applied;
    }
}

void LayoutRule::OnEnable() {
    Global<UiSystem>().Rules.emplace_back(this);
}

void LayoutRule::OnDisable() {
    std::erase(Global<UiSystem>().Rules, this);
}

bool SizeFitter::Apply() {
    AnchoredRect& area = Owner().Require<AnchoredRect>();
    Vec2 content = area.Size();
    if (const auto* label = Owner().Get<Label>())
        content = label->PreferredSize();
    else if (const auto* group = Owner().Get<LayoutGroup>())
        content = group->ContentSize();

    const Vec2 size(FitsWidth ? std::min(content.x, MaxWidth) : area.Width(), FitsHeight ? content.y : area.Height());
    // A wrapping label's height was measured at the old width, so a new width takes another round
    // to settle; tiny differences are ignored so that rounding does not cause more.
    if (glm::distance(size, area.Size()) < NegligibleChange)
        return false;
    area.SetSize(size);
    return true;
}

LayoutGroup::Inputs LayoutGroup::ReadInputs() const {
    Inputs inputs{{}, Owner().Require<AnchoredRect>().Size(), Padding, Spacing, ChildAlignment};
    for (const SceneObject* object : Owner().Children()) {
        AnchoredRect* area = object->ActiveSelf() ? object->Get<AnchoredRect>() : nullptr;
        if (!area)
            continue;
        if (const auto* item = object->Get<LayoutItem>(); !item)
            inputs.Children.push_back({area, area->InstanceId(), area->Size()});
        else if (!item->IgnoreLayout)
            inputs.Children.push_back({area, area->InstanceId(), area->Size(), item->MinSize, item->Flexible});
    }
    return inputs;
}

bool LayoutGroup::Apply() {
    const Inputs inputs = ReadInputs();
    if (inputs == _applied)
        return false;
    _contentSize = Arrange(inputs.Children, inputs.Size - Padding.Total()) + Padding.Total();
    // Read again because placing the children may have resized them; with the earlier inputs, the
    // next round would take the group's own work for a change.
    _applied = ReadInputs();
    return true;
}

void LayoutGroup::Place(const Child& child, Vec2 corner, Vec2 size) const {
    AnchoredRect& area = *child.Area;
    area.SetAnchors({0, 1}, {0, 1});
    area.SetSizeDelta(size);
    // The position is that of the pivot: with padding 10, corner 20, width 100 and pivot 0.5, x is
    // 10 + 20 + 50 = 80. y is negated because it runs up from the top anchor.
    area.SetAnchoredPosition(
        {Padding.Left + corner.x + size.x * area.Pivot().x, -(Padding.Top + corner.y + size.y * (1 - area.Pivot().y))});
}

Vec2 LayoutGroup::SpareShare() const {
    const Vec2 fractions = ToFractions(ChildAlignment);
    // The alignment's y counts from the bottom, while corners count from the top.
    return {fractions.x, 1 - fractions.y};
}

Vec2 LinearLayout::Arrange(const std::vector<Child>& children, Vec2 room) {
    const int along = _axis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;

    std::vector<Vec2> sizes;
    Vec2 taken;
    float totalFlexible = 0.0f;
    for (const Child& child : children) {
        Vec2 size = glm::mix(child.Size, child.MinSize, glm::greaterThan(child.MinSize, Vec2(0)));
        // Starts from the minimum, as the present size already holds the share given last time.
        if (child.Flexible > 0.0f)
            size[along] = child.MinSize[along];
        if (StretchAcross)
            size[across] = room[across];
        taken[along] += size[along] + (sizes.empty() ? 0.0f : Spacing);
        taken[across] = std::max(taken[across], size[across]);
        totalFlexible += child.Flexible;
        sizes.push_back(size);
    }

    const float spare = room[along] - taken[along];
    Vec2 corner;
    corner[along] = totalFlexible > 0.0f ? 0.0f : spare * SpareShare()[along];
    for (size_t index = 0; index < children.size(); ++index) {
        Vec2& size = sizes[index];
        // In a room of 330 with spacing 10, a fixed 100, a minimum of 0 with weight 1 and one of
        // 50 with weight 3 take 170. The spare 160 adds 40 and 120, making 100, 40 and 170.
        if (children[index].Flexible > 0.0f)
            size[along] += std::max(spare, 0.0f) * children[index].Flexible / totalFlexible;
        corner[across] = (room[across] - size[across]) * SpareShare()[across];
        Place(children[index], corner, size);
        corner[along] += size[along] + Spacing;
    }
    return taken;
}

Vec2 GridLayout::Arrange(const std::vector<Child>& children, Vec2 room) {
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = _cellSize + Spacing;
    // A row of n cells is one spacing shorter than n pitches, so a spacing is added first: room
    // 320, cell 100 and spacing 10 give 330 / 110 = 3 columns. A room narrower than a cell still
    // gets one.
    const int columns = std::max(Math::FloorToInt((room.x + Spacing + NegligibleChange) / pitch.x), 1);
    const int rows = (count + columns - 1) / columns;
    // Without children there are no rows, and the height would come to minus the spacing.
    const Vec2 taken = glm::max(Vec2(columns, rows) * pitch - Spacing, 0.0f);
    const Vec2 origin = (room - taken) * SpareShare();
    for (int index = 0; index < count; ++index)
        Place(children[static_cast<size_t>(index)], origin + Vec2(index % columns, index / columns) * pitch, _cellSize);
    return taken;
}

} // namespace Engine

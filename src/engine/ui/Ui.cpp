/*
 * Lets the UI system settle, then walks its shown graphics from back to front, either to draw them
 * or to describe them as widgets. `Widgets` gathers all graphics under one listening object into
 * one entry and uses the hit test to find where a press would reach it. `FindWidget` searches that
 * result by name. Rectangles are measured from the bottom left but results and clips from the top
 * left, so points pass through `Flip` on their way out.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

#include <ranges>

namespace Engine::Ui {
namespace {

/// Less than one step of an 8-bit channel.
constexpr float InvisibleAlpha = 0.002f;

bool IsInvisible(const ShownGraphic& graphic) {
    return graphic.Opacity * graphic.Source->Tint().A < InvisibleAlpha;
}

/// Between pixels from the bottom left and pixels from the top left.
Vec2 Flip(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Height()) - point.y};
}

ClipArea ToClipArea(const Rect& box, float cornerRadius = 0.0f) {
    // Flipping swaps top and bottom, so the corners are paired anew: in a window 1000 high, y from
    // 100 to 300 becomes 700 to 900.
    return {Flip({box.Min.x, box.Max.y}), Flip({box.Max.x, box.Min.y}), cornerRadius};
}

void DrawMasked(DrawList2D& list, const ShownGraphic& graphic) {
    const SceneObject& mask = graphic.NearestMask->Owner();
    // The radius is in the mask's own units and needs its scale to match the world rectangle.
    const float radius = graphic.NearestMask->CornerRadius * mask.WorldScale().x;
    list.PushClip(ToClipArea(graphic.Clip));
    // The second clip adds the mask's rounded corners, which the plain rectangle of the first
    // lacks. Each push needs its own pop.
    list.PushClip(ToClipArea(mask.Require<AnchoredRect>().WorldRect(), radius));
    graphic.Source->Draw(list, graphic.Opacity);
    list.PopClip();
    list.PopClip();
}

/// The nearest object at or above this one that listens to the pointer, whether or not it does so now.
SceneObject* ListenerAround(SceneObject* object) {
    while (object && !object->Get<PointerListener>())
        object = object->Parent();
    return object;
}

// One listener that is disabled or refuses is enough to make the object refuse. An object without
// listeners passes, so `Widgets` checks for a listener first.
bool AcceptsPress(const SceneObject& object) {
    return std::ranges::all_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        return !listener || (component->IsLive() && listener->AcceptsPress());
    });
}

/// The middle if a press there reaches the object, or else some other place where it does.
std::optional<Vec2> FindTapPoint(const SceneObject& object, const Rect& box, const std::vector<ShownGraphic>& shown) {
    // Tries nine points, the middle first: for x from 100 to 300 these are 200, 150 and 250. A
    // free spot that lies between them is not found.
    constexpr std::array Shares{0.5f, 0.25f, 0.75f};
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vec2 point = box.Min + box.Size() * Vec2(x, y);
            // Compares the object that gets the press, not the one hit, as a button's label may
            // lie on top of it.
            if (PointerRouter::PressTarget(UiSystem::HitTest(shown, point)) == &object)
                return Flip(point);
        }
    }
    return std::nullopt;
}

void AddText(Widget& widget, const Label& label) {
    if (!widget.Text.empty())
        widget.Text += ' ';
    // Tags are taken out, leaving the text as the player reads it.
    widget.Text += label.Tags ? RichText::Parse(label.Text()).Plain : label.Text();
    widget.Clipped |= label.IsClipped();
    widget.MissingGlyphs |= label.HasMissingGlyphs();
}

} // namespace

void Draw(DrawList2D& list) {
    UiSystem& system = Global<UiSystem>();
    system.Settle();
    for (const ShownGraphic& graphic : system.Shown()) {
        if (IsInvisible(graphic))
            continue;
        if (graphic.NearestMask)
            DrawMasked(list, graphic);
        else
            graphic.Source->Draw(list, graphic.Opacity);
    }
}

std::vector<Widget> Widgets() {
    UiSystem& system = Global<UiSystem>();
    system.Settle();
    const std::vector<ShownGraphic> shown = system.Shown();

    std::vector<Widget> widgets;
    std::map<const SceneObject*, size_t> indices;
    for (const ShownGraphic& graphic : shown) {
        const auto* label = dynamic_cast<const Label*>(graphic.Source);
        const bool hasText = label && !label->Text().empty() && !IsInvisible(graphic);
        const SceneObject* listener = ListenerAround(&graphic.Source->Owner());
        // For a listener only the opacity counts, not the tint, so a tap area with a clear tint is
        // still listed.
        if ((!listener && !hasText) || graphic.Opacity < InvisibleAlpha)
            continue;
        const SceneObject& object = listener ? *listener : graphic.Source->Owner();
        const Rect box = object.Require<AnchoredRect>().WorldRect();
        // Only the part inside the clip is searched for a tap point, while the corner and size
        // describe the whole box.
        const Rect visible = box.Intersection(graphic.Clip);
        if (visible.IsEmpty())
            continue;

        // The object's first graphic fixes its place in the list; later ones only add text.
        // Indices stay good while the vector grows, where pointers would not.
        const auto [entry, isNew] = indices.try_emplace(&object, widgets.size());
        if (isNew) {
            const bool accepts = listener && AcceptsPress(object);
            widgets.push_back({.Name = object.Name(),
                               .Corner = Flip({box.Min.x, box.Max.y}),
                               .Size = box.Size(),
                               .TapPoint = accepts ? FindTapPoint(object, visible, shown) : std::nullopt});
        }
        if (hasText)
            AddText(widgets[entry->second], *label);
    }
    return widgets;
}

std::optional<Widget> FindWidget(std::string_view name) {
    std::optional<Widget> found;
    for (const Widget& widget : Widgets()) {
        // Later widgets lie further in front and replace earlier ones, except that one without a
        // tap point never replaces one that has it.
        if (widget.Name == name && (widget.TapPoint || !found || !found->TapPoint))
            found = widget;
    }
    return found;
}

Counters& Work() {
    return Global<Counters>();
}

} // namespace Engine::Ui

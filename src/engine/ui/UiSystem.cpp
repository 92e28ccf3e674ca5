/*
 * Turns the scene objects below the root canvases into one flat list of visible graphics, back to
 * front, and finds which of them lies under a point. In the frame loop's layout phase, Settle fits
 * the canvases first and then applies the layout rules. Shown walks the tree of each root canvas
 * with a fresh Collector, handing opacity, clip and mask down from parent to child. HitTest reads
 * such a list from its end; the list holds raw pointers, so it must not outlive the graphics in
 * it.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"

#include <deque>
#include <ranges>

namespace Engine {
namespace {

/// Letters' outlines reach a little beyond their rectangle, in screen pixels.
constexpr float CullingMargin = 16.0f;

struct Layer {
    int Order = 0;
    std::vector<ShownGraphic> Graphics;
};

/// Walks the active objects below a root canvas and sorts their graphics into layers.
class Collector {
public:
    void AddRoot(const Canvas& canvas) {
        Visit(canvas.Owner(), _layers.emplace_back(canvas.SortingOrder), {.Clip = _screen});
    }

    // The sort is stable, so layers of equal order stay as the walk met them. With A and C on a
    // canvas of order 0 and B between them on a nested canvas of order 5, the result is A, C, B.
    std::vector<ShownGraphic> Finish() {
        std::ranges::stable_sort(_layers, {}, &Layer::Order);
        std::vector<ShownGraphic> all;
        for (const Layer& layer : _layers)
            all.insert(all.end(), layer.Graphics.begin(), layer.Graphics.end());
        return all;
    }

private:
    template <class T>
    static T* Live(const SceneObject& object) {
        T* component = object.Get<T>();
        return component && component->IsLive() ? component : nullptr;
    }

    // `state` is a copy, so what an object changes reaches its descendants but not its siblings.
    // Canvas, group and mask come before the graphic because they also apply to a graphic on the
    // same object.
    void Visit(const SceneObject& object, Layer& inheritedLayer, ShownGraphic state) {
        Layer* layer = &inheritedLayer;
        // A canvas with its own sorting drops the clip and mask from above, but keeps the opacity
        // and pointer setting of the groups above it.
        if (const auto* canvas = Live<Canvas>(object); canvas && canvas->OverrideSorting) {
            layer = &_layers.emplace_back(canvas->SortingOrder);
            state.Clip = _screen;
            state.NearestMask = nullptr;
        }
        if (const auto* group = Live<CanvasGroup>(object)) {
            state.Opacity *= group->Alpha;
            state.CatchesPointer &= group->CatchesPointer;
        }
        if (const auto* mask = Live<Mask>(object)) {
            state.Clip = state.Clip.Intersection(object.Require<AnchoredRect>().WorldRect());
            state.NearestMask = mask;
        }
        if (auto* graphic = Live<Graphic>(object); graphic && InSight(*graphic, state.Clip)) {
            layer->Graphics.push_back(state);
            layer->Graphics.back().Source = graphic;
            layer->Graphics.back().CatchesPointer &= graphic->CatchesPointer;
        }
        for (const SceneObject* child : object.Children()) {
            if (child->ActiveSelf())
                Visit(*child, *layer, state);
        }
    }

    // A box that ends at x = -10 reaches to 6 with the margin and is kept on a screen that starts
    // at 0; one that ends at -20 is dropped. A box of zero size is dropped wherever it lies.
    static bool InSight(const Graphic& graphic, const Rect& clip) {
        const Rect box = graphic.Area().WorldRect();
        const Rect reach{box.Min - CullingMargin, box.Max + CullingMargin};
        return box.Size() != Vec2() && !reach.Intersection(clip).IsEmpty();
    }

    Rect _screen{{}, Screen::Size()};
    // A deque, because Visit holds references to layers while nested canvases append more; a
    // vector would move its elements as it grows.
    std::deque<Layer> _layers;
};

} // namespace

UiSystem::UiSystem() {
    // The callback keeps `this`, so the system must stay at its address for as long as the frame
    // loop can call it.
    FrameLoop::Add(Phase::Layout, [this] { Settle(); });
    Graphics::DrawingOverlay.Subscribe(&Ui::Draw);
}

void UiSystem::Settle() {
    for (const Ref<Canvas>& canvas : Canvases)
        canvas->FitScreen();
    Layout::ApplyUntilAtRest(Rules);
}

std::vector<ShownGraphic> UiSystem::Shown() const {
    Collector collector;
    for (const Ref<Canvas>& canvas : Canvases) {
        if (canvas->IsRoot())
            collector.AddRoot(*canvas);
    }
    return collector.Finish();
}

SceneObject* UiSystem::HitTest(const std::vector<ShownGraphic>& shown, Vec2 point) {
    for (const ShownGraphic& graphic : shown | std::views::reverse) {
        if (!graphic.CatchesPointer || !graphic.Clip.Contains(point))
            continue;
        SceneObject& object = graphic.Source->Owner();
        const AnchoredRect& area = graphic.Source->Area();
        // The second test is made in the object's own space, so that a turned graphic is not hit
        // in the empty corners of its upright world box.
        if (area.WorldRect().Contains(point) && area.LocalRect().Contains(object.WorldToLocal(Vec3(point, 0))))
            return &object;
    }
    return nullptr;
}

} // namespace Engine

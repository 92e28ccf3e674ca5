/*
 * Paints a handful of white pictures and arranges them under a root object as a flat display: a
 * track with a fill ring on it, and an arrow with its shadow. The painted sprites sit in one
 * `Pictures` object got through `Global`, so displays share the images and differ in their
 * renderers. `AddTo` tilts the root, adds the pictures in draw order, tints them, and hands back
 * references to the renderers and the holder that change later, together with both arrow sprites.
 */
#include "content/effects/IndicatorArt.h"

#include "content/art/Paints.h"
#include "engine/core/Global.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float Lift = 0.06f; ///< Above the grass and its shadows.
constexpr Vec2 RingSize(2.6f, 2.6f);
constexpr Vec2 ArrowSize(1.4f, 2.8f);

// Counts up from -4 to -1, so the pictures keep their order among themselves and stay below zero.
enum DrawOrder { Track = -4, Bar, Shadow, Arrow };

std::shared_ptr<Sprite> Painted(int width, int height, std::function<void(Painter&)> paint) {
    return Sprite::Of(Texture::Painted(width, height, std::move(paint)));
}

/// An arrow whose tail is at the bottom and whose tip is at `tip`.
std::shared_ptr<Sprite> PaintArrow(float tip) {
    return Painted(64, 128, [tip](Painter& painter) {
        // The outline repeats its first point so that the line drawn along it closes the head on
        // three sides. With a tip at 6 the head ends at 44 and leaves 80 units of shaft above 124;
        // with a tip at 64 it ends at 102 and leaves 22.
        const std::vector<Vec2> head{{32.0f, tip}, {57.0f, tip + 38.0f}, {7.0f, tip + 38.0f}, {32.0f, tip}};
        painter.Polygon(head, Colors::White);
        painter.Line(head, 7.0f, Colors::White);
        painter.Polygon({{20.0f, tip + 38.0f}, {44.0f, tip + 38.0f}, {39.0f, 124.0f}, {25.0f, 124.0f}}, Colors::White);
    });
}

void PaintTrack(Painter& painter) {
    constexpr Vec2 Middle(64.0f, 64.0f);
    painter.Circle(Middle, 60.0f, Colors::White.WithAlpha(0.16f));
    painter.Ring(Middle, 51.0f, 16.0f, Paints::Ink.WithAlpha(0.42f));
    painter.Ring(Middle, 60.0f, 5.0f, Colors::White);
}

struct Pictures {
    std::shared_ptr<Sprite> Track = Painted(128, 128, PaintTrack);
    std::shared_ptr<Sprite> Bar = Painted(128, 128, [](Painter& painter) {
        painter.Ring({64.0f, 64.0f}, 51.0f, 16.0f, Colors::White);
    });
    std::shared_ptr<Sprite> LongArrow = PaintArrow(6.0f);
    std::shared_ptr<Sprite> ShortArrow = PaintArrow(64.0f);
};

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, Vec2 position, const std::shared_ptr<Sprite>& picture,
                           Vec2 size, DrawOrder order) {
    // The root's turn of 90 degrees about x makes local z the vertical axis, so the lift goes into
    // z, and negative z is up.
    auto& renderer = parent.AddChild(std::move(name), Vec3(position, -Lift)).Add<SpriteRenderer>(picture, order);
    renderer.Size = size;
    return renderer;
}

} // namespace

IndicatorArt IndicatorArt::AddTo(SceneObject& root) {
    const Pictures& pictures = Global<Pictures>();
    root.SetLocalRotation(Math::Euler(90.0f, 0.0f, 0.0f));
    AddPicture(root, "Track", {}, pictures.Track, RingSize, Track);
    SpriteRenderer& bar = AddPicture(root, "FillBar", {}, pictures.Bar, RingSize, Bar);
    bar.FillAmount = 0.0f;

    // Arrow and shadow share this holder, so moving or turning it carries both. The arrow's y of
    // 1.4 is half its length of 2.8, which puts its tail at the holder's origin.
    SceneObject& holder = root.AddChild("Direction");
    SpriteRenderer& shadow = AddPicture(holder, "ArrowShadow", {0.07f, 1.32f}, pictures.LongArrow, ArrowSize, Shadow);
    shadow.Tint = Paints::Ink.WithAlpha(0.22f);
    // `Arrow` has to be qualified: inside this member function the bare name would find the field
    // `IndicatorArt::Arrow`.
    SpriteRenderer& arrow = AddPicture(holder, "Arrow", {0.0f, 1.4f}, pictures.LongArrow, ArrowSize, DrawOrder::Arrow);
    arrow.Tint = Colors::White.WithAlpha(0.9f);
    // These follow the order of the fields, not of creation: the arrow comes before its shadow.
    // Both are `SpriteRenderer&`, so the compiler would accept them swapped.
    return {bar, holder, arrow, shadow, pictures.LongArrow, pictures.ShortArrow};
}

} // namespace Game

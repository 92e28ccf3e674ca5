#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Bitmap;

/// Draws smooth shapes into a bitmap. Coordinates start as pixels from the top left.
class Painter {
public:
    explicit Painter(Bitmap& target);
    ~Painter();

    /// Runs `paint` with the rectangle from `min` to `max` as its whole canvas, which it sees as (0, 0) to `size`.
    void Within(Vec2 min, Vec2 max, Vec2 size, const std::function<void()>& paint);

    void Fill(const Color& color);
    void Rectangle(Vec2 min, Vec2 max, const Color& color, float cornerRadius = 0.0f);
    void Circle(Vec2 center, float radius, const Color& color);
    void Ellipse(Vec2 center, Vec2 radii, const Color& color);
    void Ring(Vec2 center, float radius, float width, const Color& color);
    void Polygon(const std::vector<Vec2>& corners, const Color& color);

    /// A line with round ends and joints.
    void Line(const std::vector<Vec2>& points, float width, const Color& color);

    /// A star with one point up; `innerRatio` is the radius of its notches relative to `radius`.
    void Star(Vec2 center, float radius, const Color& color, int points = 5, float innerRatio = 0.48f);

    /// Fills the canvas with a blend from one colour at `from` to another at `to`.
    void Gradient(Vec2 from, const Color& fromColor, Vec2 to, const Color& toColor);

    /// A disc that is `color` up to `solidRadius` and fades out towards `radius`.
    void Glow(Vec2 center, float solidRadius, float radius, const Color& color);

    /// Digits or Latin capitals in the game's heavy typeface, centred; for lettering on things, not for reading matter.
    void Lettering(const std::string& text, Vec2 center, float size, const Color& color);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

} // namespace Engine

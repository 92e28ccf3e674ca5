#include "content/items/KitPatterns.h"

#include "content/art/Named.h"
#include "content/art/Paints.h"
#include "content/items/Kit.h"
#include "engine/render/Painter.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float Hem = 110.0f;

/// Calls `paint` for each point of a grid of that spacing whose every other row is shifted by half a step.
void OnStaggeredGrid(Vec2 spacing, const std::function<void(Vec2)>& paint) {
    for (int row = 0; static_cast<float>(row - 1) * spacing.y < Hem; ++row) {
        for (int column = 0; static_cast<float>(column) * spacing.x <= 100.0f; ++column)
            paint(spacing * Vec2(static_cast<float>(column) + (row % 2 == 0 ? 0.0f : 0.5f), row));
    }
}

void CenterStripe(Painter& painter, const Kit& kit) {
    painter.Rectangle({42.0f, 0.0f}, {58.0f, Hem}, kit.Alt);
}

void Stripes(Painter& painter, const Kit& kit) {
    for (const float x : {6.0f, 31.0f, 56.0f, 81.0f})
        painter.Rectangle({x, 0.0f}, {x + 13.0f, Hem}, kit.Alt);
}

void Pinstripes(Painter& painter, const Kit& kit) {
    for (int stripe = 0; stripe < 8; ++stripe) {
        const float x = 6.25f + 12.5f * static_cast<float>(stripe);
        painter.Line({{x, 0.0f}, {x, Hem}}, 2.2f, kit.Alt);
    }
}

void Hoops(Painter& painter, const Kit& kit) {
    for (const float y : {22.0f, 50.0f, 78.0f})
        painter.Rectangle({0.0f, y}, {100.0f, y + 14.0f}, kit.Alt);
}

void ChestBand(Painter& painter, const Kit& kit) {
    painter.Rectangle({0.0f, 44.0f}, {100.0f, 66.0f}, kit.Alt);
}

void Sash(Painter& painter, const Kit& kit) {
    painter.Line({{14.0f, 0.0f}, {86.0f, Hem}}, 19.0f, kit.Alt);
}

void Halves(Painter& painter, const Kit& kit) {
    painter.Rectangle({0.0f, 0.0f}, {50.0f, Hem}, kit.Alt);
}

void Chevron(Painter& painter, const Kit& kit) {
    painter.Line({{0.0f, 26.0f}, {50.0f, 66.0f}, {100.0f, 26.0f}}, 15.0f, kit.Alt);
}

void Checks(Painter& painter, const Kit& kit) {
    OnStaggeredGrid({100.0f / 3, 20.0f},
                    [&](Vec2 corner) { painter.Rectangle(corner, corner + Vec2(100.0f / 6, 20.0f), kit.Alt); });
}

void Dots(Painter& painter, const Kit& kit) {
    OnStaggeredGrid({25.0f, 19.0f}, [&](Vec2 center) { painter.Circle(center, 5.5f, kit.Alt); });
}

void Zigzags(Painter& painter, const Kit& kit) {
    for (const float y : {28.0f, 54.0f, 80.0f}) {
        std::vector<Vec2> points;
        for (int corner = 0; corner <= 8; ++corner)
            points.emplace_back(12.5f * static_cast<float>(corner), y + (corner % 2 == 0 ? -6.0f : 6.0f));
        painter.Line(points, 7.0f, kit.Alt);
    }
}

void Stars(Painter& painter, const Kit& kit) {
    painter.Gradient({0.0f, 20.0f}, kit.Main, {0.0f, 100.0f}, Paints::Darker(kit.Main, 0.45f));
    OnStaggeredGrid({100.0f / 3, 22.0f}, [&](Vec2 center) { painter.Star(center, 8.5f, kit.Alt); });
}

void Flames(Painter& painter, const Kit& kit) {
    const auto paintTongues = [&](float shift, float top, const Color& color) {
        for (int tongue = -1; tongue < 5; ++tongue) {
            const float x = 25.0f * static_cast<float>(tongue) + shift;
            const float tip = top + (tongue % 2 == 0 ? 0.0f : 12.0f);
            painter.Polygon({{x - 16.0f, Hem},
                             {x - 11.0f, tip + 30.0f},
                             {x - 1.0f, tip + 15.0f},
                             {x + 1.0f, tip},
                             {x + 10.0f, tip + 22.0f},
                             {x + 16.0f, Hem}},
                            color);
        }
    };
    paintTongues(0.0f, 34.0f, kit.Alt);
    paintTongues(12.5f, 62.0f, Paints::Gold);
}

void Lightning(Painter& painter, const Kit& kit) {
    painter.Gradient({0.0f, 0.0f}, Paints::Lighter(kit.Main, 0.2f), {0.0f, 100.0f}, Paints::Darker(kit.Main, 0.4f));
    for (const float x : {0.0f, 48.0f, 100.0f})
        painter.Polygon({{x + 8.0f, 18.0f},
                         {x - 17.0f, 62.0f},
                         {x - 2.0f, 62.0f},
                         {x - 8.0f, 98.0f},
                         {x + 18.0f, 50.0f},
                         {x + 3.0f, 50.0f}},
                        kit.Alt);
}

constexpr Named<KitPattern> Patterns[] = {
    {"center-stripe", CenterStripe},
    {"stripes", Stripes},
    {"pinstripes", Pinstripes},
    {"hoops", Hoops},
    {"chest-band", ChestBand},
    {"sash", Sash},
    {"halves", Halves},
    {"chevron", Chevron},
    {"checks", Checks},
    {"dots", Dots},
    {"zigzags", Zigzags},
    {"stars", Stars},
    {"flames", Flames},
    {"lightning", Lightning},
};

} // namespace

KitPattern FindKitPattern(std::string_view name) {
    return FindNamed(Patterns, name, "kit pattern");
}

} // namespace Game

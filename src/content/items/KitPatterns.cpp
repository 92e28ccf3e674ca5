/*
 * Paints the shirt designs and looks them up by name. FindKitPattern searches the table at the end
 * and hands back a plain function. Run with a painter and a kit, that function lays shapes over
 * the main colour in a space 100 wide whose y grows towards the hem. The patterns keep no state
 * between calls: the scattered ones build their own Dice from a fixed seed, so painting again
 * gives the same picture. Within a pattern the order of calls matters, since later paint lies over
 * earlier paint.
 */
#include "content/items/KitPatterns.h"

#include "content/art/Named.h"
#include "content/art/Paints.h"
#include "content/items/Kit.h"
#include "engine/render/Painter.h"

namespace Game {

using namespace Engine;

namespace {

// The lowest y that is painted, not the shirt's nominal hem, which lies at 100.
constexpr float Hem = 110.0f;

/// Calls `paint` for each point of a grid of that spacing whose every other row is shifted by half a step.
void OnStaggeredGrid(Vec2 spacing, const std::function<void(Vec2)>& paint) {
    // Runs one row past Hem, because a shape centred below it can still reach up into view. With a
    // spacing of 19 the last row is at 114, and a dot of radius 5.5 there starts at 108.5.
    for (int row = 0; static_cast<float>(row - 1) * spacing.y < Hem; ++row) {
        // Includes x = 100, so that shapes centred on the right edge match those cut by the left
        // edge. A shifted row starts half a step in and ends half a step beyond.
        for (int column = 0; static_cast<float>(column) * spacing.x <= 100.0f; ++column)
            paint(spacing * Vec2(static_cast<float>(column) + (row % 2 == 0 ? 0.0f : 0.5f), row));
    }
}

void CenterStripe(Painter& painter, const Kit& kit) {
    painter.Rectangle({42.0f, 0.0f}, {58.0f, Hem}, kit.Alt);
}

void Stripes(Painter& painter, const Kit& kit) {
    // The stripes repeat every 25 and leave 6 free at either edge, so two sides placed next to
    // each other keep the same gap of 12 across the seam.
    for (const float x : {6.0f, 31.0f, 56.0f, 81.0f})
        painter.Rectangle({x, 0.0f}, {x + 13.0f, Hem}, kit.Alt);
}

void Pinstripes(Painter& painter, const Kit& kit) {
    for (int stripe = 0; stripe < 8; ++stripe) {
        // Starts half a step in, which puts the eight lines at 6.25 to 93.75 with equal margins.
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
    // The middle point has the larger y, so the chevron points down towards the hem.
    painter.Line({{0.0f, 26.0f}, {50.0f, 66.0f}, {100.0f, 26.0f}}, 15.0f, kit.Alt);
}

void Checks(Painter& painter, const Kit& kit) {
    // Each check is half a step wide and a full row high, so the shifted rows fill exactly the
    // gaps of the rows above and below. Changing one size means changing the spacing with it.
    OnStaggeredGrid({100.0f / 3, 20.0f},
                    [&](Vec2 corner) { painter.Rectangle(corner, corner + Vec2(100.0f / 6, 20.0f), kit.Alt); });
}

void Dots(Painter& painter, const Kit& kit) {
    OnStaggeredGrid({25.0f, 19.0f}, [&](Vec2 center) { painter.Circle(center, 5.5f, kit.Alt); });
}

void Zigzags(Painter& painter, const Kit& kit) {
    for (const float y : {28.0f, 54.0f, 80.0f}) {
        std::vector<Vec2> points;
        // Nine corners at 12.5 apart span 0 to 100. The first and the last are both even and so
        // equally high, which lets the line meet itself across a seam.
        for (int corner = 0; corner <= 8; ++corner)
            points.emplace_back(12.5f * static_cast<float>(corner), y + (corner % 2 == 0 ? -6.0f : 6.0f));
        painter.Line(points, 7.0f, kit.Alt);
    }
}

void Stars(Painter& painter, const Kit& kit) {
    // The gradient starts from the main colour at y = 20, so it blends into the plain cloth above;
    // it must be painted before the stars.
    painter.Gradient({0.0f, 20.0f}, kit.Main, {0.0f, 100.0f}, Paints::Darker(kit.Main, 0.45f));
    OnStaggeredGrid({100.0f / 3, 22.0f}, [&](Vec2 center) { painter.Star(center, 8.5f, kit.Alt); });
}

void Flames(Painter& painter, const Kit& kit) {
    const auto paintTongues = [&](float shift, float top, const Color& color) {
        // Starts at -1 so that a tongue also rises from beyond the left edge. Tongues are 32 wide
        // at the hem but 25 apart, so their feet overlap and leave no gaps.
        for (int tongue = -1; tongue < 5; ++tongue) {
            const float x = 25.0f * static_cast<float>(tongue) + shift;
            // Odd tongues are 12 shorter. The test is for an even number because -1 % 2 is -1 in
            // C++, not 1.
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
    // The lower gold row goes second to lie in front, shifted by half a step so that its tips fall
    // between those of the row behind.
    paintTongues(12.5f, 62.0f, Paints::Gold);
}

void Lightning(Painter& painter, const Kit& kit) {
    painter.Gradient({0.0f, 0.0f}, Paints::Lighter(kit.Main, 0.2f), {0.0f, 100.0f}, Paints::Darker(kit.Main, 0.4f));
    // The bolts at 0 and 100 are the same shape one full width apart, so the parts cut off by the
    // two edges complete each other.
    for (const float x : {0.0f, 48.0f, 100.0f})
        painter.Polygon({{x + 8.0f, 18.0f},
                         {x - 17.0f, 62.0f},
                         {x - 2.0f, 62.0f},
                         {x - 8.0f, 98.0f},
                         {x + 18.0f, 50.0f},
                         {x + 3.0f, 50.0f}},
                        kit.Alt);
}

/// Numbers that look random but are the same in every run, from 0 to 1.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    float Roll() {
        // Unsigned arithmetic wraps at 2^32, which this generator relies on. Every roll advances
        // the state, so adding or removing one in a pattern changes all that is rolled after it.
        _state = _state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly and which vary better than the low
        // ones. The largest result is (2^24 - 1) / 2^24, so 1 is never reached. Seed 3 first gives
        // about 0.237.
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }

    float Between(float min, float max) { return min + (max - min) * Roll(); }

private:
    std::uint32_t _state;
};

void Quarters(Painter& painter, const Kit& kit) {
    // The two painted quarters meet at (50, 55), the middle of the painted height of 110 rather
    // than of the nominal 100.
    painter.Rectangle({0.0f, 0.0f}, {50.0f, 55.0f}, kit.Alt);
    painter.Rectangle({50.0f, 55.0f}, {100.0f, Hem}, kit.Alt);
}

void Diagonals(Painter& painter, const Kit& kit) {
    // Each line climbs at 45 degrees, as it goes Hem across and Hem up. Starting at x = -100 makes
    // the first one leave the top edge at x = 10, which fills the upper left corner.
    for (float x = -100.0f; x < 120.0f; x += 24.0f)
        painter.Line({{x, Hem}, {x + Hem, 0.0f}}, 9.0f, kit.Alt);
}

void Argyle(Painter& painter, const Kit& kit) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 center(16.67f + 33.33f * static_cast<float>(column), 18.0f + 36.0f * static_cast<float>(row));
            // Choosing between a member and a freshly made colour yields a temporary, which this
            // reference keeps alive for the loop's body.
            const Color& color = (row + column) % 2 == 0 ? kit.Alt : Paints::Darker(kit.Main, 0.25f);
            // The half sizes of 16.67 and 18 are half the spacing, so neighbouring diamonds touch
            // at their corners.
            painter.Polygon({center + Vec2(0.0f, -18.0f), center + Vec2(16.67f, 0.0f), center + Vec2(0.0f, 18.0f),
                             center + Vec2(-16.67f, 0.0f)},
                            color);
        }
    }
    // Drawn after the diamonds. The thin lines pass close to their centres: the one from (0, 0) is
    // at y = 18.3 where x is 16.67, beside the first centre at 18.
    for (float x = -100.0f; x < 120.0f; x += 33.33f) {
        painter.Line({{x, 0.0f}, {x + 100.0f, Hem}}, 1.2f, Paints::White);
        painter.Line({{x + 100.0f, 0.0f}, {x, Hem}}, 1.2f, Paints::White);
    }
}

void Camo(Painter& painter, const Kit& kit) {
    Dice dice(7);
    const Color tones[] = {kit.Alt, Paints::Darker(kit.Main, 0.35f), Paints::Lighter(kit.Alt, 0.25f)};
    for (int blob = 0; blob < 34; ++blob) {
        const Vec2 center(dice.Between(-5.0f, 105.0f), dice.Between(-5.0f, Hem));
        // Tones take turns instead of being rolled, so their shares stay even: 12, 11 and 11 of
        // the 34 blobs.
        const Color& tone = tones[blob % 3];
        painter.Ellipse(center, {dice.Between(7.0f, 14.0f), dice.Between(4.0f, 8.0f)}, tone);
        // A second, shifted ellipse in the same tone breaks up the regular outline of the first.
        painter.Ellipse(center + Vec2(dice.Between(-8.0f, 8.0f), 4.0f), {dice.Between(5.0f, 9.0f), 4.0f}, tone);
    }
}

void Waves(Painter& painter, const Kit& kit) {
    for (const float y : {20.0f, 45.0f, 70.0f, 95.0f}) {
        std::vector<Vec2> points;
        for (int step = 0; step <= 40; ++step) {
            const float x = 2.5f * static_cast<float>(step);
            // One wave is 2 * pi / 0.16, or about 39 units, long, so points 2.5 apart are close
            // enough for the line to look curved.
            points.emplace_back(x, y + 5.0f * std::sin(x * 0.16f));
        }
        painter.Line(points, 9.0f, kit.Alt);
    }
}

void Hearts(Painter& painter, const Kit& kit) {
    OnStaggeredGrid({25.0f, 22.0f}, [&](Vec2 center) {
        // The circles reach 7 to either side of the centre and overlap slightly in the middle; the
        // triangle's upper corners at 6.9 sit just within that width, so the outline runs on
        // smoothly.
        painter.Circle(center + Vec2(-3.2f, -2.0f), 3.8f, kit.Alt);
        painter.Circle(center + Vec2(3.2f, -2.0f), 3.8f, kit.Alt);
        painter.Polygon({center + Vec2(-6.9f, -1.0f), center + Vec2(6.9f, -1.0f), center + Vec2(0.0f, 7.0f)}, kit.Alt);
    });
}

void Tartan(Painter& painter, const Kit& kit) {
    // The bands are translucent so that crossings show stronger than either band. With ordinary
    // blending two layers of 0.45 cover 1 - 0.55 * 0.55, or about 0.7.
    const Color wide = Color{kit.Alt.R, kit.Alt.G, kit.Alt.B, 0.45f};
    const Color thin = Color{1.0f, 1.0f, 1.0f, 0.6f};
    for (const float at : {12.0f, 45.0f, 78.0f}) {
        painter.Rectangle({at, 0.0f}, {at + 14.0f, Hem}, wide);
        painter.Rectangle({0.0f, at}, {100.0f, at + 14.0f}, wide);
        painter.Rectangle({at + 22.0f, 0.0f}, {at + 24.0f, Hem}, thin);
        painter.Rectangle({0.0f, at + 22.0f}, {100.0f, at + 24.0f}, thin);
    }
}

void Triangles(Painter& painter, const Kit& kit) {
    for (int row = 0; row < 6; ++row) {
        // Column -1 fills the left edge in shifted rows, where column 0 begins only at x = 10.
        for (int column = -1; column < 6; ++column) {
            const float x = 20.0f * static_cast<float>(column) + (row % 2 == 0 ? 0.0f : 10.0f);
            const float y = 20.0f * static_cast<float>(row);
            painter.Polygon({{x, y + 18.0f}, {x + 10.0f, y + 2.0f}, {x + 20.0f, y + 18.0f}},
                            column % 2 == 0 ? kit.Alt : Paints::Lighter(kit.Alt, 0.35f));
        }
    }
}

void Bubbles(Painter& painter, const Kit& kit) {
    Dice dice(3);
    for (int bubble = 0; bubble < 22; ++bubble) {
        const Vec2 center(dice.Between(0.0f, 100.0f), dice.Between(0.0f, Hem));
        const float radius = dice.Between(3.0f, 10.0f);
        painter.Ring(center, radius, 2.2f, kit.Alt);
        // The highlight scales with the bubble: at radius 10 it sits 4 to the left and 4 up, with
        // a radius of 2.
        painter.Circle(center + Vec2(-radius * 0.4f, -radius * 0.4f), radius * 0.2f, Paints::White);
    }
}

void TigerStripes(Painter& painter, const Kit& kit) {
    for (int stripe = 0; stripe < 7; ++stripe) {
        const float y = 8.0f + 15.0f * static_cast<float>(stripe);
        const float side = stripe % 2 == 0 ? 0.0f : 100.0f;
        // Every third stripe passes the middle while the others stop short of it, so stripes from
        // opposite sides interlock. Stripe 0 ends at x = 62 and stripe 1, coming from the right,
        // at 56.
        const float reach = stripe % 3 == 0 ? 62.0f : 44.0f;
        const float toward = side == 0.0f ? 1.0f : -1.0f;
        painter.Polygon({{side, y - 5.0f}, {side + toward * reach, y + 2.0f}, {side, y + 5.0f}}, kit.Alt);
    }
}

void Splatter(Painter& painter, const Kit& kit) {
    Dice dice(11);
    const Color paints[] = {kit.Alt, Paints::Gold, Paints::Teal, Paints::Pink};
    for (int splash = 0; splash < 9; ++splash) {
        const Vec2 center(dice.Between(5.0f, 95.0f), dice.Between(5.0f, 105.0f));
        const Color& color = paints[splash % 4];
        painter.Circle(center, dice.Between(6.0f, 10.0f), color);
        for (int drop = 0; drop < 6; ++drop) {
            // An angle and a distance place each drop around its splash. Drops closer than the
            // splash's own radius of 6 to 10 merge into its edge.
            const float angle = dice.Between(0.0f, 2.0f * Math::Pi);
            const float distance = dice.Between(8.0f, 16.0f);
            painter.Circle(center + distance * Vec2(std::cos(angle), std::sin(angle)), dice.Between(1.2f, 3.0f), color);
        }
    }
}

void Pixels(Painter& painter, const Kit& kit) {
    Dice dice(5);
    constexpr float Size = 10.0f;
    for (float y = 0.0f; y < Hem; y += Size) {
        for (float x = 0.0f; x < 100.0f; x += Size) {
            // The chance grows with y: the top row has 0 and stays empty, as a roll is never below
            // 0, while the row at y = 100 has about 0.91.
            const float chance = y / Hem;
            // The second roll is made only for a painted cell, so altering the chance also changes
            // the rolls of all later cells.
            if (dice.Roll() < chance)
                painter.Rectangle({x, y}, {x + Size, y + Size},
                                  dice.Roll() < 0.5f ? kit.Alt : Paints::Lighter(kit.Alt));
        }
    }
}

void Honeycomb(Painter& painter, const Kit& kit) {
    constexpr float Radius = 9.0f;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 7; ++column) {
            // The steps follow from Radius for hexagons standing on a point: 15.6 is about 9 times
            // the root of 3, 7.8 is half of that and 13.5 is 1.5 times 9. They must change with
            // it, or the cells no longer share edges.
            const Vec2 center(15.6f * static_cast<float>(column) + (row % 2 == 0 ? 0.0f : 7.8f),
                              13.5f * static_cast<float>(row));
            std::vector<Vec2> corners;
            // The seventh corner repeats the first, which closes the outline.
            for (int corner = 0; corner <= 6; ++corner) {
                const float angle = Math::Pi / 3.0f * static_cast<float>(corner) + Math::Pi / 6.0f;
                corners.push_back(center + Radius * Vec2(std::cos(angle), std::sin(angle)));
            }
            painter.Line(corners, 2.0f, kit.Alt);
        }
    }
}

void Sunrise(Painter& painter, const Kit& kit) {
    const Vec2 sun(50.0f, 100.0f);
    for (int ray = 0; ray < 9; ++ray) {
        // Angles from pi to 2 * pi have a negative sine, which points up here. Nine slots of 20
        // degrees each hold a ray of 10 degrees, so rays and gaps are equally wide.
        const float from = Math::Pi * (1.0f + static_cast<float>(ray) / 9.0f);
        const float to = from + Math::Pi / 18.0f;
        // A length of 140 carries the rays beyond the upper corners, which are about 112 from the
        // sun.
        painter.Polygon(
            {sun, sun + 140.0f * Vec2(std::cos(from), std::sin(from)), sun + 140.0f * Vec2(std::cos(to), std::sin(to))},
            kit.Alt);
    }
    // Painted last to cover the point where the rays meet.
    painter.Circle(sun, 22.0f, Paints::Gold);
}

void Fade(Painter& painter, const Kit& kit) {
    painter.Gradient({0.0f, 0.0f}, kit.Main, {0.0f, Hem}, kit.Alt);
    for (int band = 0; band < 5; ++band) {
        const float y = 20.0f + 18.0f * static_cast<float>(band);
        // The bands thicken towards the hem, from 1.5 for the first to 5.5 for the fifth.
        painter.Rectangle({0.0f, y}, {100.0f, y + 1.5f + static_cast<float>(band)}, Paints::Lighter(kit.Alt, 0.4f));
    }
}

void Scales(Painter& painter, const Kit& kit) {
    for (int row = 0; row < 9; ++row) {
        for (int column = -1; column < 7; ++column) {
            const Vec2 center(16.0f * static_cast<float>(column) + (row % 2 == 0 ? 0.0f : 8.0f),
                              12.0f * static_cast<float>(row));
            // The smaller circle on top leaves a dark rim 1.5 wide. Rows go from top to bottom, so
            // each overlaps the one above it.
            painter.Circle(center, 9.5f, Paints::Darker(kit.Alt, 0.35f));
            // Row 0 has the pure main colour, row 4 an even mix and row 8 the pure second colour;
            // the divisor must stay one less than the number of rows.
            painter.Circle(center, 8.0f, Math::Lerp(kit.Main, kit.Alt, static_cast<float>(row) / 8.0f));
        }
    }
}

void Circuit(Painter& painter, const Kit& kit) {
    Dice dice(9);
    for (int trace = 0; trace < 14; ++trace) {
        // Traces start on multiples of 10, but their later corners can fall anywhere.
        Vec2 at(std::round(dice.Between(0.0f, 10.0f)) * 10.0f, std::round(dice.Between(0.0f, 11.0f)) * 10.0f);
        std::vector<Vec2> points{at};
        for (int turn = 0; turn < 3; ++turn) {
            // Moves sideways, then up or down, then sideways again, so every bend is a right
            // angle.
            at += turn % 2 == 0 ? Vec2(dice.Between(-25.0f, 25.0f), 0.0f) : Vec2(0.0f, dice.Between(-25.0f, 25.0f));
            points.push_back(at);
        }
        painter.Line(points, 1.8f, kit.Alt);
        painter.Circle(points.front(), 2.8f, kit.Alt);
        painter.Ring(points.back(), 3.0f, 1.5f, kit.Alt);
    }
}

void Confetti(Painter& painter, const Kit& kit) {
    Dice dice(13);
    const Color colors[] = {kit.Alt, Paints::Gold, Paints::Red, Paints::Green, Paints::Purple};
    for (int piece = 0; piece < 60; ++piece) {
        const Vec2 center(dice.Between(0.0f, 100.0f), dice.Between(0.0f, Hem));
        // Half a turn covers every direction, as a line looks the same when turned by pi.
        const float angle = dice.Between(0.0f, Math::Pi);
        const Vec2 along = 3.5f * Vec2(std::cos(angle), std::sin(angle));
        painter.Line({center - along, center + along}, 2.4f, colors[piece % 5]);
    }
}

void Cross(Painter& painter, const Kit& kit) {
    // Both bars in the second colour come before the red ones; otherwise the upright bar would cut
    // through the red crossbar. The red leaves a border of 7 on either side.
    painter.Rectangle({0.0f, 40.0f}, {100.0f, 62.0f}, kit.Alt);
    painter.Rectangle({28.0f, 0.0f}, {50.0f, Hem}, kit.Alt);
    painter.Rectangle({0.0f, 47.0f}, {100.0f, 55.0f}, Paints::Red);
    painter.Rectangle({35.0f, 0.0f}, {43.0f, Hem}, Paints::Red);
}

void Galaxy(Painter& painter, const Kit& kit) {
    painter.Gradient({0.0f, 0.0f}, Paints::Darker(kit.Main, 0.3f), {100.0f, Hem}, kit.Main);
    painter.Glow({30.0f, 40.0f}, 4.0f, 34.0f, Color{kit.Alt.R, kit.Alt.G, kit.Alt.B, 0.7f});
    painter.Glow({75.0f, 80.0f}, 4.0f, 30.0f, Color{1.0f, 0.45f, 0.8f, 0.55f});
    Dice dice(17);
    for (int star = 0; star < 40; ++star)
        painter.Circle({dice.Between(0.0f, 100.0f), dice.Between(0.0f, Hem)}, dice.Between(0.4f, 1.3f), Paints::White);
    painter.Star({70.0f, 30.0f}, 5.0f, Paints::White, 4, 0.3f);
    painter.Star({22.0f, 88.0f}, 4.0f, Paints::White, 4, 0.3f);
}

void Aurora(Painter& painter, const Kit& kit) {
    painter.Gradient({0.0f, 0.0f}, Paints::Darker(kit.Main, 0.4f), {0.0f, Hem}, kit.Main);
    const Color ribbons[] = {kit.Alt, Paints::Teal, Color::Hex(0xc27bff)};
    for (int ribbon = 0; ribbon < 3; ++ribbon) {
        std::vector<Vec2> points;
        for (int step = 0; step <= 25; ++step) {
            const float x = 4.0f * static_cast<float>(step);
            // Adding the ribbon's index shifts the phase by one radian each time, so the three
            // ribbons don't rise and fall together.
            points.emplace_back(x, 30.0f + 22.0f * static_cast<float>(ribbon) + 8.0f * std::sin(x * 0.07f + ribbon));
        }
        const Color& color = ribbons[ribbon];
        // The wide translucent line goes under the narrow solid one and shows as a glow along its
        // edges.
        painter.Line(points, 14.0f, Color{color.R, color.G, color.B, 0.35f});
        painter.Line(points, 5.0f, color);
    }
}

void Lava(Painter& painter, const Kit& kit) {
    painter.Gradient({0.0f, 0.0f}, kit.Main, {0.0f, Hem}, Paints::Darker(kit.Alt, 0.4f));
    Dice dice(19);
    for (int crack = 0; crack < 9; ++crack) {
        Vec2 at(dice.Between(0.0f, 100.0f), dice.Between(0.0f, 30.0f));
        std::vector<Vec2> points{at};
        for (int step = 0; step < 6; ++step) {
            // The vertical step is always positive, so a crack never turns back up. Six steps take
            // it 48 to 108 further down from its start.
            at += Vec2(dice.Between(-12.0f, 12.0f), dice.Between(8.0f, 18.0f));
            points.push_back(at);
        }
        painter.Line(points, 6.0f, Color{kit.Alt.R, kit.Alt.G, kit.Alt.B, 0.45f});
        painter.Line(points, 2.2f, Paints::Gold);
    }
}

void Crystal(Painter& painter, const Kit& kit) {
    Dice dice(23);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Vec2 corner(20.0f * static_cast<float>(column), 20.0f * static_cast<float>(row));
            // The inner point stays at least 6 from each edge of its cell of 20, so none of the
            // four triangles becomes a sliver.
            const Vec2 middle = corner + Vec2(dice.Between(6.0f, 14.0f), dice.Between(6.0f, 14.0f));
            const Vec2 corners[] = {corner, corner + Vec2(20.0f, 0.0f), corner + Vec2(20.0f, 20.0f),
                                    corner + Vec2(0.0f, 20.0f)};
            // The remainder joins the last corner back to the first, so the four triangles fill
            // the whole cell.
            for (int side = 0; side < 4; ++side)
                painter.Polygon({corners[side], corners[(side + 1) % 4], middle},
                                Math::Lerp(kit.Main, kit.Alt, dice.Between(0.0f, 1.0f)));
        }
    }
    painter.Glow({50.0f, 45.0f}, 2.0f, 40.0f, Color{1.0f, 1.0f, 1.0f, 0.5f});
}

void Neon(Painter& painter, const Kit& kit) {
    painter.Gradient({0.0f, 0.0f}, kit.Main, {0.0f, Hem}, Paints::Darker(kit.Main, 0.4f));
    const Color glow{kit.Alt.R, kit.Alt.G, kit.Alt.B, 0.3f};
    // One counter serves both directions: lines lie at 10, 30, 50, 70 and 90, and 110 is already
    // excluded.
    for (float at = 10.0f; at < Hem; at += 20.0f) {
        painter.Line({{0.0f, at}, {100.0f, at}}, 5.0f, glow);
        painter.Line({{0.0f, at}, {100.0f, at}}, 1.4f, kit.Alt);
        painter.Line({{at, 0.0f}, {at, Hem}}, 5.0f, glow);
        painter.Line({{at, 0.0f}, {at, Hem}}, 1.4f, kit.Alt);
    }
    painter.Line({{0.0f, 80.0f}, {50.0f, 30.0f}, {100.0f, 80.0f}}, 8.0f, Color{1.0f, 0.3f, 0.7f, 0.35f});
    painter.Line({{0.0f, 80.0f}, {50.0f, 30.0f}, {100.0f, 80.0f}}, 2.5f, Color::Hex(0xff6ad5));
}

void Emblem(Painter& painter, const Kit& kit) {
    painter.Gradient({50.0f, 0.0f}, Paints::Lighter(kit.Main, 0.15f), {50.0f, Hem}, Paints::Darker(kit.Main, 0.35f));
    for (int ray = 0; ray < 16; ++ray) {
        // Rays start every pi / 8 and are pi / 16 wide, which leaves gaps of the same width.
        const float from = Math::Pi / 8.0f * static_cast<float>(ray);
        const float to = from + Math::Pi / 16.0f;
        const Vec2 middle(50.0f, 55.0f);
        painter.Polygon({middle, middle + 120.0f * Vec2(std::cos(from), std::sin(from)),
                         middle + 120.0f * Vec2(std::cos(to), std::sin(to))},
                        Color{kit.Alt.R, kit.Alt.G, kit.Alt.B, 0.25f});
    }
    painter.Glow({50.0f, 55.0f}, 10.0f, 34.0f, Color{kit.Alt.R, kit.Alt.G, kit.Alt.B, 0.6f});
    painter.Star({50.0f, 55.0f}, 22.0f, kit.Alt);
    painter.Star({50.0f, 55.5f}, 12.0f, Paints::White);
}

// The kit is unused because the hues are fixed, but the parameter is needed to fit KitPattern.
void RainbowSash(Painter& painter, const Kit&) {
    const Color hues[] = {Paints::Red, Paints::Orange, Paints::Gold, Paints::Green, Paints::Blue, Paints::Purple};
    for (int hue = 0; hue < 6; ++hue) {
        // Offsets run from -20 to 20, which centres the six bands on the diagonal. The lines are
        // wider than their step of 8, so no cloth shows between them.
        const float offset = 8.0f * static_cast<float>(hue) - 20.0f;
        painter.Line({{offset, 0.0f}, {offset + 100.0f, Hem}}, 8.5f, hues[hue]);
    }
    painter.Glow({80.0f, 20.0f}, 1.0f, 16.0f, Color{1.0f, 1.0f, 1.0f, 0.8f});
}

// The text is the key to look up and needn't match the function: "tiger" gives TigerStripes. The
// painters are local to this file, so a new one can be reached only through an entry here.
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
    {"quarters", Quarters},
    {"diagonals", Diagonals},
    {"argyle", Argyle},
    {"camo", Camo},
    {"waves", Waves},
    {"hearts", Hearts},
    {"tartan", Tartan},
    {"triangles", Triangles},
    {"bubbles", Bubbles},
    {"tiger", TigerStripes},
    {"splatter", Splatter},
    {"pixels", Pixels},
    {"honeycomb", Honeycomb},
    {"sunrise", Sunrise},
    {"fade", Fade},
    {"scales", Scales},
    {"circuit", Circuit},
    {"confetti", Confetti},
    {"cross", Cross},
    {"galaxy", Galaxy},
    {"aurora", Aurora},
    {"lava", Lava},
    {"crystal", Crystal},
    {"neon", Neon},
    {"emblem", Emblem},
    {"rainbow", RainbowSash},
};

} // namespace

KitPattern FindKitPattern(std::string_view name) {
    return FindNamed(Patterns, name, "kit pattern");
}

} // namespace Game

/*
 * Paints a kit into one texture of 512 by 288 pixels and gives the coordinates at which meshes
 * read it. PaintKit, SwatchUv and ShirtUv share the layout constants and must change together.
 */
#include "content/items/Kit.h"

#include "content/art/Materials.h"
#include "content/art/Paints.h"
#include "content/items/KitPatterns.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace Game {

using namespace Engine;

namespace {

// The shirt's front and back lie side by side, above a row of swatches.
constexpr int PanelSize = 256;
constexpr int Width = 2 * PanelSize;
constexpr int SwatchHeight = 8;
constexpr int Gutter = 24; ///< The pattern runs on below the hem, so that no swatch bleeds into a distant shirt.
constexpr int Height = PanelSize + Gutter + SwatchHeight;
constexpr int SwatchCount = static_cast<int>(Kit::Part::Count);
constexpr int SwatchWidth = Width / SwatchCount;

void PaintBadge(Painter& painter, const Kit& kit) {
    painter.Circle({68.0f, 36.0f}, 6.5f, Paints::Darker(kit.Main, 0.55f));
    painter.Star({68.0f, 36.3f}, 5.0f, Paints::Gold);
}

void PaintNumber(Painter& painter, const Kit& kit) {
    // Green counts double: yellow (1, 1, 0) scores 3 and gets dark digits, red (1, 0, 0) scores 1
    // and gets white ones. The disc below hides the pattern, so only the main colour matters.
    const bool pale = kit.Main.R + 2.0f * kit.Main.G + kit.Main.B > 2.6f;
    painter.Circle({50.0f, 54.0f}, 24.0f, kit.Main);
    painter.Lettering(std::to_string(kit.Number), {50.0f, 54.0f}, 40.0f, pale ? Paints::Ink : Paints::White);
}

void PaintKit(Painter& painter, const Kit& kit, KitPattern pattern) {
    constexpr Vec2 Canvas(100.0f, 100.0f * (PanelSize + Gutter) / PanelSize);
    for (const int panel : {0, 1}) {
        painter.Within(Vec2(panel * PanelSize, 0), Vec2((panel + 1) * PanelSize, PanelSize + Gutter), Canvas, [&] {
            painter.Fill(kit.Main);
            pattern(painter, kit);
            (panel == 0 ? PaintBadge : PaintNumber)(painter, kit);
        });
    }

    // The order must match Kit::Part, whose values SwatchUv uses as column numbers.
    const std::array<Color, SwatchCount> swatches{kit.Sleeves, kit.Alt, kit.Shorts, kit.Socks, kit.Boots};
    // Each rectangle runs to the right edge and the next paints over it, so the last one also
    // covers any pixels left over by the division in SwatchWidth.
    for (int swatch = 0; swatch < SwatchCount; ++swatch)
        painter.Rectangle(Vec2(swatch * SwatchWidth, Height - SwatchHeight), Vec2(Width, Height), swatches[swatch]);
}

} // namespace

std::shared_ptr<Material> Kit::MakeMaterial() const {
    const auto paint = [kit = *this, pattern = FindKitPattern(Pattern)](Painter& painter) {
        PaintKit(painter, kit, pattern);
    };
    return Materials::Lit(Texture::Painted(Width, Height, paint));
}

// Aims at the middle of the swatch, farthest from its neighbours.
Vec2 Kit::SwatchUv(Part part) {
    return Vec2((static_cast<float>(part) + 0.5f) * SwatchWidth, Height - SwatchHeight / 2) / Vec2(Width, Height);
}

// Clamping keeps y out of the gutter and swatches: 1 becomes 256 / 288, about 0.89.
Vec2 Kit::ShirtUv(Vec2 point) {
    return {point.x, Math::Clamp01(point.y) * PanelSize / Height};
}

} // namespace Game

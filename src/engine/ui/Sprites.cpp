/*
 * Makes sprites from paint functions, using librsvg for SVG files and cairo for rounded shapes,
 * and keeps them in one global library so that equal requests share a sprite. `ScalableTexture`
 * stores the paint function and calls it again for further sizes, so each captures what it needs
 * by value and scales its drawing to the bitmap it gets. Folders are simply lists stored under a
 * name.
 */
#include "engine/ui/Sprites.h"

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScalableTexture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace Engine::Sprites {
namespace {

constexpr int SvgSide = 100;

/// The straight stretch between a rounded sprite's corners, in layout units.
constexpr float RoundedMiddle = 4.0f;

struct Library {
    // The transparent comparison lets `find` take a string view without building a string.
    std::map<std::string, SpritePtr, std::less<>> Svgs;
    std::map<std::pair<float, float>, SpritePtr> RoundedShapes; ///< By radius and outline width.
    std::map<std::string, std::vector<Named>, std::less<>> Folders;
};

void PaintSvg(Bitmap& target, const std::filesystem::path& file) {
    RsvgHandle* svg = rsvg_handle_new_from_file(file.c_str(), nullptr);
    if (!svg)
        throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(target.Width), static_cast<double>(target.Height)};
    rsvg_handle_render_document(svg, CairoCanvas(target), &viewport, nullptr);
    g_object_unref(svg);
}

// Cairo joins the four arcs with straight lines. For radius 10 and width 2 the side is 24; the
// outer path has its arc centres at 10 and 14, and the inner, with inset 2 and radius 8, has the
// same ones, so the edge is equally thick all round.
void TraceRoundedSquare(cairo_t* cairo, float side, float inset, float radius) {
    const float near = inset + radius;
    const float far = side - near;
    constexpr double Quarter = Math::Pi / 2;
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, far, far, radius, 0, Quarter);
    cairo_arc(cairo, near, far, radius, Quarter, 2 * Quarter);
    cairo_arc(cairo, near, near, radius, 2 * Quarter, 3 * Quarter);
    cairo_arc(cairo, far, near, radius, 3 * Quarter, 4 * Quarter);
    cairo_close_path(cairo);
}

} // namespace

SpritePtr Svg(std::string_view asset) {
    auto& svgs = Global<Library>().Svgs;
    if (const auto known = svgs.find(asset); known != svgs.end())
        return known->second;

    const std::filesystem::path file = Assets::Path(asset);
    // Checked here so that a wrong name fails at the request, before anything is stored.
    if (!std::filesystem::exists(file))
        throw std::runtime_error(fmt::format("There is no picture {}", asset));
    const auto paint = [file](Bitmap& target) { PaintSvg(target, file); };
    return svgs[std::string(asset)] = Sprite::Of(std::make_shared<ScalableTexture>(SvgSide, paint));
}

SpritePtr Rounded(float radius) {
    return RoundedOutline(radius, 0.0f);
}

SpritePtr RoundedOutline(float radius, float width) {
    // Rounding up before the lookup lets 7.2 and 8 share a sprite and makes the side of 20 a whole
    // number when the radius is.
    radius = std::ceil(radius);
    SpritePtr& sprite = Global<Library>().RoundedShapes[{radius, width}];
    if (sprite)
        return sprite;

    const float side = 2 * radius + RoundedMiddle;
    const auto paint = [=](Bitmap& target) {
        const CairoCanvas cairo(target);
        // From here on the paths are in layout units, whatever the bitmap's size.
        cairo_scale(cairo, static_cast<float>(target.Width) / side, static_cast<float>(target.Height) / side);
        TraceRoundedSquare(cairo, side, 0.0f, radius);
        if (width > 0.0f)
            TraceRoundedSquare(cairo, side, width, std::max(radius - width, 0.0f));
        // Both paths run the same way round, so only the even-odd rule leaves the inside of the
        // inner one empty. Without an inner path the whole shape is filled.
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_fill(cairo);
    };
    // One unit past the corner keeps the curve out of the stretched part: radius 8 gives borders
    // of 9 and leaves 2 of the 20 units to stretch.
    const float border = radius + 1.0f;
    sprite =
        Sprite::Of(std::make_shared<ScalableTexture>(static_cast<int>(side), paint), {border, border, border, border});
    return sprite;
}

const std::vector<Named>& Folder(std::string_view folder) {
    // An unknown name gets an empty list on the spot, so there is always something to refer to. A
    // later `SetFolder` changes that same list.
    return Global<Library>().Folders[std::string(folder)];
}

void SetFolder(std::string_view folder, std::vector<Named> sprites) {
    Global<Library>().Folders[std::string(folder)] = std::move(sprites);
}

} // namespace Engine::Sprites

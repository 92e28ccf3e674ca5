/*
 * Draws a sprite, or a plain tinted rectangle without one. `Draw` settles the area, narrows a
 * window to the filled part and picks a texture, then writes one sector, nine slices or a single
 * quad. Positions have y up and texture coordinates y down, so `UvMin` belongs to the upper left
 * corner.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/QuadWriter.h"
#include "engine/ui/ScalableTexture.h"

namespace Engine {
namespace {

bool IsSliced(const Sprite& sprite) {
    const SliceBorders& borders = sprite.Borders;
    return borders.Left + borders.Right + borders.Top + borders.Bottom > 0.0f;
}

/// The largest rectangle of that shape in the middle of the area.
Rect FitInto(const Rect& area, Vec2 shape) {
    // The smaller ratio keeps both sides inside: a 50 by 50 shape in a 200 by 100 area has ratios
    // 4 and 2 and becomes 100 by 100.
    const Vec2 ratio = area.Size() / shape;
    const Vec2 size = shape * std::min(ratio.x, ratio.y);
    return Rect::At(area.Center() - size / 2.0f, size);
}

/// Adds the part of the area that lies within `window`.
void AddCut(const QuadWriter& writer, const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv,
            const Rect& window) {
    const Rect cut = area.Intersection(window);
    // Slices of no width or height, as from a zero border, end here before `uvAt` divides by their
    // size.
    if (cut.IsEmpty())
        return;
    const auto uvAt = [&](float x, float y) {
        return uv.Min + Vec2(x - area.Min.x, area.Max.y - y) / area.Size() * uv.Size();
    };
    const Rect cutUv{uvAt(cut.Min.x, cut.Max.y), uvAt(cut.Max.x, cut.Min.y)};
    writer.Add(texture, cut, cutUv);
    writer.AddSoftEdges(texture, cut, cutUv, window);
}

/// Below 1 where the area is too small for the sprite's borders.
float BorderScale(const Sprite& sprite, const Rect& area) {
    const SliceBorders& borders = sprite.Borders;
    // At least 1, to avoid dividing by zero. Borders of 30 and 30 in an area 40 wide give a scale
    // of 2/3, so each takes 20 and the middle vanishes.
    const Vec2 needed = glm::max(Vec2(borders.Left + borders.Right, borders.Top + borders.Bottom), 1.0f);
    return std::min({1.0f, area.Width() / needed.x, area.Height() / needed.y});
}

void AddSliced(const QuadWriter& writer, const std::shared_ptr<Texture>& texture, const Sprite& sprite,
               const Rect& area, const Rect& window) {
    const SliceBorders& edge = sprite.Borders;
    const float scale = BorderScale(sprite, area);
    const Vec2 uvPerUnit = (sprite.UvMax - sprite.UvMin) / sprite.Size();
    const std::array xs{area.Min.x, area.Min.x + edge.Left * scale, area.Max.x - edge.Right * scale, area.Max.x};
    // From top to bottom, to match the rows of `uvs`; a slice's lower edge is therefore `ys[row +
    // 1]`.
    const std::array ys{area.Max.y, area.Max.y - edge.Top * scale, area.Min.y + edge.Bottom * scale, area.Min.y};
    // Not scaled: a shrunken corner still shows its whole border. Columns use the x of these
    // points and rows the y.
    const std::array uvs{sprite.UvMin, sprite.UvMin + Vec2(edge.Left, edge.Top) * uvPerUnit,
                         sprite.UvMax - Vec2(edge.Right, edge.Bottom) * uvPerUnit, sprite.UvMax};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            AddCut(writer, texture, {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}},
                   {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}, window);
        }
    }
}

std::shared_ptr<Texture> TextureFor(const Sprite& sprite, const Rect& area, float resolution) {
    auto* scalable = dynamic_cast<ScalableTexture*>(sprite.Source.get());
    if (!scalable)
        return sprite.Source;
    // Sliced borders keep the sprite's own scale however large the area is, so its own width
    // decides. Otherwise the longer side does: 200 by 100 at resolution 1.5 asks for 300.
    const float side = IsSliced(sprite) ? sprite.Size().x : std::max(area.Width(), area.Height());
    return scalable->At(Math::RoundToInt(side * resolution));
}

} // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0.0f : Math::Clamp01(amount);
}

Vec2 Image::NativeSize() const {
    return _picture ? _picture->Size() : Vec2();
}

void Image::SetNativeSize() {
    if (_picture)
        Area().SetSize(NativeSize());
}

void Image::Draw(DrawList2D& list, float opacity) {
    const Rect area = PreserveAspect && _picture ? FitInto(Area().LocalRect(), NativeSize()) : Area().LocalRect();
    if (area.IsEmpty())
        return;
    Rect window = area;
    // The fill cuts the window and leaves the area whole, so the picture is cut off rather than
    // squeezed: 0.25 of a width of 80 shows its first 20.
    if (Fill == FillMode::LeftToRight)
        window.Max.x = area.Min.x + area.Width() * _fillAmount;
    else if (Fill == FillMode::BottomToTop)
        window.Max.y = area.Min.y + area.Height() * _fillAmount;

    const QuadWriter writer(list, Owner(), Tint().WithAlpha(Tint().A * opacity));
    const std::shared_ptr<Texture> texture = _picture ? TextureFor(*_picture, area, writer.Resolution()) : nullptr;
    const Rect uv = _picture ? Rect{_picture->UvMin, _picture->UvMax} : Rect();
    // Comes before the slicing test, so a clockwise fill stretches a bordered sprite as a whole.
    if (Fill == FillMode::Clockwise)
        writer.AddSector(texture, area, uv, _fillAmount);
    else if (_picture && IsSliced(*_picture))
        AddSliced(writer, texture, *_picture, area, window);
    else
        AddCut(writer, texture, area, uv, window);
}

} // namespace Engine

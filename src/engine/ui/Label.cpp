/*
 * Turns text into a textured quad in cached stages: `Text` composes the string, `Shape` builds the
 * block, `Fit` picks the size and `Paint` makes the texture. Block sizes are in ems, scaled by the
 * font size. The measuring queries and `Draw` go through `Shape`, which compares the current
 * inputs with those last used and redoes what they affect. A null `_block` or `_texture` asks for
 * that stage again, so whatever changes the shape must clear them.
 */
#include "engine/ui/Label.h"

#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/QuadWriter.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

/// In layout units; absorbs the rounding between a preferred size and the rectangle that was given it.
constexpr float FitTolerance = 0.5f;

/// Pixels to a side; a text from outside may be of any length.
constexpr float LargestPicture = 4096.0f;

bool Fits(Vec2 size, Vec2 room) {
    return size.x <= room.x + FitTolerance && size.y <= room.y + FitTolerance;
}

} // namespace

const std::string& Label::Text() const {
    if (_compose && std::exchange(_translatedVersion, Localization::Version()) != Localization::Version()) {
        _text = _compose();
        _block.reset();
    }
    return _text;
}

void Label::SetText(std::string text) {
    _compose = nullptr;
    if (text == _text)
        return;
    _text = std::move(text);
    _block.reset();
}

void Label::SetTerm(std::string term) {
    SetLocalized([term = std::move(term)] { return Localization::Translate(term); });
}

void Label::SetLocalized(std::function<std::string()> compose) {
    // `SetText` clears `_compose`, so it has to run before the new function is stored.
    SetText(compose());
    _compose = std::move(compose);
    _translatedVersion = Localization::Version();
}

void Label::SetFontSize(int size) {
    _fontSize = size;
    // From a range of 24 to 48, size 60 gives 24 to 60, and size 20 gives 20 to 20.
    _bestFitRange = {std::min(_bestFitRange.x, size), size};
}

Vec2 Label::PreferredSize() const {
    Shape();
    return _preferredSize;
}

Rect Label::TextRect() const {
    Shape();
    const Rect area = Area().LocalRect();
    const Vec2 size = (_block->Size() + Vec2(2 * OutlineWidth, 0)) * _fittedSize;
    return Rect::At(area.Min + (area.Size() - size) * ToFractions(_alignment), size);
}

bool Label::IsClipped() const {
    return !Text().empty() && !Fits(TextRect().Size(), Area().Size());
}

bool Label::HasMissingGlyphs() const {
    if (Text().empty())
        return false;
    Shape();
    return _block->HasMissingGlyphs();
}

void Label::Shape() const {
    const std::string& text = Text();
    const Shaping shaping{Tags,
                          Wrap,
                          Heavy,
                          BestFit ? _bestFitRange : IVec2(_fontSize),
                          Area().Size(),
                          OutlineWidth,
                          Localization::Version()};
    if (_block && shaping == _shaping)
        return;

    // If nothing but the room differs, the shaped block is kept and only the fit is redone.
    Shaping onlyResized = _shaping;
    onlyResized.Room = shaping.Room;
    if (!_block || onlyResized != shaping) {
        ++Ui::Work().TextsShaped;
        _block =
            std::make_shared<TextBlock>(text, TextBlock::Style{Heavy, Tags, static_cast<float>(shaping.SizeRange.y)});
        _texture.reset();
    }
    _shaping = shaping;
    // New line breaks may alter the picture; without wrapping, the room affects it only through
    // the fitted size, which `Draw` compares.
    if (Wrap)
        _texture.reset();
    Fit();
}

void Label::Fit() const {
    const auto fits = [this](int size) { return Fits(SizeAt(static_cast<float>(size)), _shaping.Room); };
    int smallest = std::max(_shaping.SizeRange.x, 1);
    int largest = std::max(_shaping.SizeRange.y, smallest);
    _preferredSize = SizeAt(static_cast<float>(largest));
    if (Fits(_preferredSize, _shaping.Room))
        smallest = largest;
    while (smallest < largest) {
        // Rounds up so that the search ends: between 47 and 48 it tries 48, where rounding down
        // could try 47 for ever.
        const int middle = (smallest + largest + 1) / 2;
        if (fits(middle))
            smallest = middle;
        else
            largest = middle - 1;
    }
    _fittedSize = static_cast<float>(smallest);
    // The last size tried may not be the one chosen, so the lines are broken again for it.
    SizeAt(_fittedSize);
}

Vec2 Label::SizeAt(float fontSize) const {
    // In ems, less the outline on both sides: a room of 199.5 at size 50 with outline 0.1 leaves
    // 200 / 50 - 0.2 = 3.8.
    if (Wrap)
        _block->SetWrapWidth((_shaping.Room.x + FitTolerance) / fontSize - 2 * OutlineWidth);
    return (_block->Size() + Vec2(2 * OutlineWidth, 0)) * fontSize;
}

void Label::Draw(DrawList2D& list, float opacity) {
    if (Text().empty())
        return;
    const Rect text = TextRect();
    // The letters are painted opaque and the quad carries the alpha, so fading repaints nothing.
    const QuadWriter writer(list, Owner(), Colors::White.WithAlpha(Tint().A * opacity));
    const Painting painting{Tint().WithAlpha(1), OutlineColor, ShadowDrop, ToFractions(_alignment).x,
                            _fittedSize * writer.Resolution()};
    if (!_texture || painting != _painting) {
        _painting = painting;
        Paint();
    }

    const Vec2 size = Vec2(_texture->Width(), _texture->Height()) / writer.Resolution();
    const Vec2 offset = _textureOffset / writer.Resolution();
    const Vec2 topLeft(text.Min.x + OutlineWidth * _fittedSize + offset.x, text.Max.y - offset.y);
    writer.Add(_texture, Rect::At(topLeft - Vec2(0, size.y), size), {Vec2(0), Vec2(1)});
}

void Label::Paint() {
    const TextBlock::Look look{_painting.Letters, OutlineColor, OutlineWidth, ShadowDrop, _painting.Align};
    const Rect ink = _block->InkBounds(look);
    // Leaves at least a pixel around the ink: from 3.4 to 20.2 the offset is 2 and the size 22 - 2
    // = 20.
    _textureOffset = glm::floor(ink.Min * _painting.PixelsPerEm) - 1.0f;
    const IVec2 size = glm::min(glm::ceil(ink.Max * _painting.PixelsPerEm) + 1.0f - _textureOffset, LargestPicture);

    Bitmap pixels(size.x, size.y);
    _block->Paint(pixels, -_textureOffset, _painting.PixelsPerEm, look);
    _texture = std::make_shared<Texture>(std::move(pixels));
    ++Ui::Work().PicturesPainted;
}

} // namespace Engine

#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class TextBlock;
class Texture;

/// Text in any script. It is shaped when its size is first asked for and painted when it is first drawn, and neither
/// again until something about it changes. The tint is the letters' colour.
class Label : public Graphic {
public:
    bool Tags = true;       ///< Whether `<b>`, `<size=N>` and `<color=#rrggbb>` count; off for what players write.
    bool Wrap = false;      ///< Breaks lines at the rectangle's width.
    bool Heavy = true;      ///< The display weight; otherwise the one for reading matter.
    bool BestFit = false;   ///< Takes the largest size of the best-fit range that fits, in place of the font size.
    float OutlineWidth = 0; ///< As a share of the font size.
    float ShadowDrop = 0;   ///< How far the outline is drawn out downward, as a share of the font size.
    Color OutlineColor = Colors::Black;

    const std::string& Text() const;
    void SetText(std::string text);

    /// Shows a term, in whatever language is current, until a text is set.
    void SetTerm(std::string term);

    /// Shows what `compose` makes, made again whenever a language is applied, until a text is set: for a text that
    /// joins terms and numbers, such as "LEVEL 2" or "1,250". It runs at any later time, so it holds copies, or
    /// `Ref`s, of what it reads.
    void SetLocalized(std::function<std::string()> compose);

    /// In layout units. Setting it also moves the top of the best-fit range there.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);

    /// The smallest and the largest size.
    IVec2 BestFitRange() const { return _bestFitRange; }
    void SetBestFitRange(IVec2 range) { _bestFitRange = range; }

    Alignment TextAlignment() const { return _alignment; }
    void SetTextAlignment(Alignment alignment) { _alignment = alignment; }

    /// What the text needs at its largest size, broken at the rectangle's width if it wraps.
    Vec2 PreferredSize() const;

    /// Where the text lies, in the object's own space.
    Rect TextRect() const;

    /// True when the text does not fit the rectangle.
    bool IsClipped() const;

    /// True when no font has a glyph for some character of the text.
    bool HasMissingGlyphs() const;

    void Draw(DrawList2D& list, float opacity) override;

private:
    /// Everything but the text that decides how it is shaped.
    struct Shaping {
        bool Tags = false, Wrap = false, Heavy = false;
        IVec2 SizeRange;
        Vec2 Room;
        float OutlineWidth = 0;
        int Language = 0;

        bool operator==(const Shaping&) const = default;
    };

    /// Everything else that decides how it is painted.
    struct Painting {
        Color Letters, Outline;
        float ShadowDrop = 0, Align = 0, PixelsPerEm = 0;

        bool operator==(const Painting&) const = default;
    };

    void Shape() const;
    void Fit() const;
    void Paint();

    /// Also breaks the lines for that size.
    Vec2 SizeAt(float fontSize) const;

    std::function<std::string()> _compose; ///< None for a text that was set as it stands.
    int _fontSize = 48;
    IVec2 _bestFitRange{24, 48};
    Alignment _alignment = Alignment::MiddleCenter;

    mutable std::string _text;
    mutable int _translatedVersion = -1;
    mutable Shaping _shaping;
    mutable std::shared_ptr<TextBlock> _block; ///< None when the text has changed.
    mutable Vec2 _preferredSize;
    mutable float _fittedSize = 0;
    mutable std::shared_ptr<Texture> _texture; ///< None when the shape has changed.
    Painting _painting;
    Vec2 _textureOffset; ///< Pixels from the text's top left to the texture's.
};

} // namespace Engine

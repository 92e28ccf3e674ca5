#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct Bitmap;

/// A shaped text. All its lengths are in ems, with y down, so one shaping serves every font size.
class TextBlock {
public:
    struct Style {
        bool Heavy = true;
        bool Tags = true;
        float TagBaseSize = 1.0f; ///< The number in a size tag that stands for one em.
    };

    struct Look {
        Color Letters;
        Color Outline;
        float OutlineWidth = 0.0f;
        float ShadowDrop = 0.0f;
        float Align = 0.5f; ///< The share of a short line's spare width that lies left of it.
    };

    TextBlock(std::string_view text, const Style& style);
    ~TextBlock();

    /// Breaks lines between words at that width; with none, only where the text says.
    void SetWrapWidth(std::optional<float> width);

    /// Lines are as high in every font, with capitals in their middle.
    Vec2 Size() const { return _size; }

    /// True when no installed font has one of its characters.
    bool HasMissingGlyphs() const;

    /// What `Paint` covers, from the top left of `Size`.
    Rect InkBounds(const Look& look) const;

    /// `origin` is the pixel at which the top left of `Size` goes.
    void Paint(Bitmap& target, Vec2 origin, float pixelsPerEm, const Look& look) const;

private:
    struct Paragraph;

    struct Line {
        float Width = 0.0f;
        float Baseline = 0.0f;
        Rect Ink; ///< From the start of its baseline.
    };

    void MeasureLines();
    Vec2 StartOf(const Line& line, const Look& look) const;

    std::unique_ptr<Paragraph> _paragraph;
    std::vector<Line> _lines;
    Vec2 _size;
};

} // namespace Engine

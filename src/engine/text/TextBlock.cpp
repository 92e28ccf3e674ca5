/*
 * Lays out styled text with Pango and paints it with Cairo, with an outline and a drop shadow. The
 * constructor cleans the UTF-8, takes out the tags, and hands text and attributes to one Pango
 * layout. `MeasureLines` then turns the layout's lines into widths, ink boxes and baselines in
 * ems, and must run again whenever the layout changes. Bounds and painting both start from those
 * measures, so one layout serves every pixel size.
 */
#include "engine/text/TextBlock.h"

#include "engine/core/Global.h"
#include "engine/render/CairoCanvas.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"

#include <pango/pangocairo.h>

namespace Engine {
namespace {

/// Everything is shaped at this one size, because each new size costs a search through all installed fonts.
constexpr float ShapingSize = 64.0f;
// 64 × 1024 = 65536 Pango units to the em. Dividing a Pango length by this gives ems, and
// multiplying ems by `ShapingSize` gives Cairo's user units.
constexpr float UnitsPerEm = ShapingSize * PANGO_SCALE;

// These three are in ems. Cap height and line height together place the baseline so that capitals
// sit in the middle of their line.
constexpr float CapHeight = 0.68f;
constexpr float LineHeight = 1.1f;
constexpr float GapBetweenTallLines = 0.08f;

// In order of preference: Pango goes on to the later families for characters that the earlier ones
// lack.
constexpr const char* Families = "League Spartan, Noto Sans, Noto Sans Arabic, Noto Sans Hebrew, Noto Sans Thai";

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype([](T* object) { g_object_unref(object); })>;

class Typesetter {
public:
    // Hinting and rounding would fit the glyphs to the pixels of the shaping size. With both off,
    // the outlines and advances scale evenly to whatever size `Paint` draws.
    Typesetter() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(_context.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(_context.get(), false);
    }

    // The caller owns the layout returned and must drop its reference. The layout keeps its own
    // copy of the font description, which is why that is freed here.
    PangoLayout* NewLayout(bool heavy) const {
        PangoLayout* layout = pango_layout_new(_context.get());
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, Families);
        pango_font_description_set_weight(font, heavy ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_SEMIBOLD);
        pango_font_description_set_absolute_size(font, UnitsPerEm);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        return layout;
    }

private:
    GObjectPtr<PangoContext> _context;
};

/// The language decides between the Chinese, Japanese and Korean forms of a character.
PangoLanguage* CurrentLanguage() {
    const std::string& code = Localization::LanguageCode();
    // A bare "zh" leaves the region open, so the mainland forms are asked for by name.
    return pango_language_from_string(code == "zh" ? "zh-cn" : code.c_str());
}

// Expects 0 to 1: 1 gives 65535 and 0.5 gives 32767, as the fraction is cut off.
guint16 ToChannel(float value) {
    return static_cast<guint16>(value * G_MAXUINT16);
}

void SetAttributes(PangoLayout* layout, const RichText& text, float tagBaseSize) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(CurrentLanguage()));
    for (const RichText::Span& span : text.Spans) {
        PangoAttribute* attribute = nullptr;
        // Tag sizes are relative to the base size: `<size=20>` with a base of 40 scales by 0.5.
        // The base must therefore not be zero.
        if (span.Size)
            attribute = pango_attr_scale_new(*span.Size / tagBaseSize);
        else if (span.Tint)
            attribute =
                pango_attr_foreground_new(ToChannel(span.Tint->R), ToChannel(span.Tint->G), ToChannel(span.Tint->B));
        else
            attribute = pango_attr_weight_new(PANGO_WEIGHT_HEAVY);
        // Both sides count UTF-8 bytes of the plain text, so the offsets carry over unchanged. The
        // language attribute above has no range set and covers the whole text.
        attribute->start_index = static_cast<guint>(span.Begin);
        attribute->end_index = static_cast<guint>(span.End);
        pango_attr_list_insert(attributes, attribute);
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list by now.
    pango_attr_list_unref(attributes);
}

// The cast is unchecked, so `Attribute` must be the struct that Pango uses for `type`. Returns
// null when the run has no such attribute.
template <class Attribute>
const Attribute* FindAttribute(const PangoItem& item, PangoAttrType type) {
    for (const GSList* node = item.analysis.extra_attrs; node; node = node->next) {
        if (static_cast<const PangoAttribute*>(node->data)->klass->type == type)
            return static_cast<const Attribute*>(node->data);
    }
    return nullptr;
}

/// The size of the line's largest letters, in ems.
float LargestScale(const PangoLayoutLine& line) {
    // An empty line has no runs and counts as one em, so that a blank line keeps its full height.
    float largest = line.runs ? 0.0f : 1.0f;
    for (const GSList* node = line.runs; node; node = node->next) {
        PangoFont* font = static_cast<const PangoGlyphItem*>(node->data)->item->analysis.font;
        if (!font)
            return 1.0f;
        PangoFontDescription* description = pango_font_describe_with_absolute_size(font);
        // Letters shaped at 32 give 32 / 64 = 0.5, so a line that holds just small text also
        // becomes lower.
        largest = std::max(largest, static_cast<float>(pango_font_description_get_size(description)) / UnitsPerEm);
        pango_font_description_free(description);
    }
    return largest;
}

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.R, color.G, color.B, color.A);
}

/// Fills a line run by run, each in its tag's colour if it has one. `start` is in Cairo's user space.
void FillLine(cairo_t* cairo, const PangoLayoutLine& line, Vec2 start, Color plainColor) {
    for (const GSList* node = line.runs; node; node = node->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(node->data);
        Color color = plainColor;
        if (const auto* tag = FindAttribute<PangoAttrColor>(*run.item, PANGO_ATTR_FOREGROUND)) {
            constexpr float Full = G_MAXUINT16;
            // Alpha is not taken from `plainColor`; the tag sets red, green and blue alone.
            color = {tag->color.red / Full, tag->color.green / Full, tag->color.blue / Full};
        }
        SetSource(cairo, color);
        // Needed for each run, since `cairo_fill` clears the path and the current point with it.
        cairo_move_to(cairo, start.x, start.y);
        pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
        cairo_fill(cairo);
        // Pango lists a line's runs from left to right as they are seen, also in right-to-left
        // text, so adding up widths is enough.
        start.x += static_cast<float>(pango_glyph_string_get_width(run.glyphs)) / PANGO_SCALE;
    }
}

} // namespace

// Owns the reference that `NewLayout` returned. A copy would drop it twice.
struct TextBlock::Paragraph {
    PangoLayout* Layout;

    ~Paragraph() { g_object_unref(Layout); }

    // `index` must be below the layout's line count, because Pango returns null beyond it.
    PangoLayoutLine& LineAt(size_t index) const {
        return *pango_layout_get_line_readonly(Layout, static_cast<int>(index));
    }
};

TextBlock::TextBlock(std::string_view text, const Style& style)
    : _paragraph(new Paragraph{Global<Typesetter>().NewLayout(style.Heavy)}) {
    // Replaces malformed bytes, since Pango wants valid UTF-8. The result is a new string, which
    // can be freed once `rich` has its copy. An empty view may hold a null pointer, hence the "".
    gchar* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
    const RichText rich = style.Tags ? RichText::Parse(valid) : RichText{valid};
    g_free(valid);
    pango_layout_set_text(_paragraph->Layout, rich.Plain.data(), static_cast<int>(rich.Plain.size()));
    SetAttributes(_paragraph->Layout, rich, style.TagBaseSize);
    MeasureLines();
}

TextBlock::~TextBlock() = default;

void TextBlock::SetWrapWidth(std::optional<float> width) {
    // Rounds up, so that a width just measured does not wrap its own text for a fraction of a
    // unit: 2.5 ems give 163840. Pango reads -1 as no wrapping, so negative widths are first
    // raised to 0.
    const int units = width ? Math::CeilToInt(std::max(*width, 0.0f) * UnitsPerEm) : -1;
    if (units == pango_layout_get_width(_paragraph->Layout))
        return;
    pango_layout_set_width(_paragraph->Layout, units);
    MeasureLines();
}

bool TextBlock::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_paragraph->Layout) > 0;
}

// Stacks the lines downwards, with `_size.y` as the bottom of those placed so far. It starts from
// nothing each time, so it can be run again after any change of width.
void TextBlock::MeasureLines() {
    _lines.assign(static_cast<size_t>(pango_layout_get_line_count(_paragraph->Layout)), {});
    _size = {};
    for (size_t index = 0; index < _lines.size(); ++index) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(&_paragraph->LineAt(index), &ink, &logical);
        const float scale = LargestScale(_paragraph->LineAt(index));

        Line& line = _lines[index];
        line.Width = static_cast<float>(logical.width) / UnitsPerEm;
        line.Ink = Rect::At(Vec2(ink.x, ink.y) / UnitsPerEm, Vec2(ink.width, ink.height) / UnitsPerEm);
        // At scale 1 the first baseline is (1.1 + 0.68) / 2 = 0.89 and the line ends at 0.89 +
        // 0.21 = 1.1; the second baseline is then 1.1 + 0.89 = 1.99.
        line.Baseline = _size.y + scale * (LineHeight + CapHeight) / 2;
        if (index > 0) {
            // Stacked marks, as in Thai and Arabic, need more room than a Latin line has.
            const Line& above = _lines[index - 1];
            // Ink is measured from the baseline, negative above it. If the line above sits at 0.89
            // and reaches 0.3 down, and this one reaches 1.0 up, the baseline must be at least
            // 0.89 + 0.3 + 0.08 + 1.0 = 2.27, which wins over 1.99.
            const float clear = above.Baseline + above.Ink.Max.y + GapBetweenTallLines - line.Ink.Min.y;
            line.Baseline = std::max(line.Baseline, clear);
        }
        _size = {std::max(_size.x, line.Width), line.Baseline + scale * (LineHeight - CapHeight) / 2};
    }
}

Vec2 TextBlock::StartOf(const Line& line, const Look& look) const {
    // `Align` shares out the free width: 0 is left, 0.5 the middle, 1 right. A line of 6 in a
    // block of 10 starts at 2 when centred.
    return {(_size.x - line.Width) * look.Align, line.Baseline};
}

Rect TextBlock::InkBounds(const Look& look) const {
    // Starts from the block itself, so the bounds are never smaller than `_size`. The outline
    // widens them on all sides, the shadow at the bottom alone.
    Rect bounds{{}, _size};
    for (const Line& line : _lines) {
        bounds.Min = glm::min(bounds.Min, StartOf(line, look) + line.Ink.Min - look.OutlineWidth);
        bounds.Max =
            glm::max(bounds.Max, StartOf(line, look) + line.Ink.Max + look.OutlineWidth + Vec2(0, look.ShadowDrop));
    }
    return bounds;
}

void TextBlock::Paint(Bitmap& target, Vec2 origin, float pixelsPerEm, const Look& look) const {
    const CairoCanvas cairo(target);
    // Moving before scaling keeps `origin` in the target's pixels. After the scale, 64 units make
    // one em: at 32 pixels per em the factor is 0.5.
    cairo_translate(cairo, origin.x, origin.y);
    cairo_scale(cairo, pixelsPerEm / ShapingSize, pixelsPerEm / ShapingSize);

    const auto outline = [&](float drop) {
        for (size_t index = 0; index < _lines.size(); ++index) {
            const Vec2 start = (StartOf(_lines[index], look) + Vec2(0, drop)) * ShapingSize;
            cairo_move_to(cairo, start.x, start.y);
            pango_cairo_layout_line_path(cairo, &_paragraph->LineAt(index));
        }
        // The fill has to keep the path, because the stroke after it follows the same letters.
        cairo_fill_preserve(cairo);
        cairo_stroke(cairo);
    };
    SetSource(cairo, look.Outline);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half on each side of its path, so twice the width is needed: 0.05 ems give 6.4
    // units, 3.2 of them outside the letter.
    cairo_set_line_width(cairo, 2 * look.OutlineWidth * ShapingSize);
    // The order is shadow, outline, letters, each over the one before. The letters come last to
    // cover the half of the stroke that falls inside them.
    if (look.ShadowDrop > 0)
        outline(look.ShadowDrop);
    if (look.OutlineWidth > 0)
        outline(0);

    for (size_t index = 0; index < _lines.size(); ++index)
        FillLine(cairo, _paragraph->LineAt(index), StartOf(_lines[index], look) * ShapingSize, look.Letters);
}

} // namespace Engine

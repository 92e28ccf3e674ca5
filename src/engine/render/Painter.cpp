/*
 * Draws with cairo straight into the pixels of a Bitmap, which must therefore outlive the Painter
 * and keep its storage in place. Shape methods add to cairo's current path and then fill or stroke
 * it, which also empties the path, so each shape starts afresh. Gradient and Glow instead paint a
 * pattern over the whole clip. Within changes the clip and the coordinates for all that is drawn
 * inside its callback.
 */
#include "engine/render/Painter.h"

#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr double FullTurn = 2.0 * std::numbers::pi;

// Alpha is passed apart from the colour so that Glow can fade to a transparent stop of the same
// hue instead of drifting towards black.
void AddStop(cairo_pattern_t* pattern, double offset, const Color& color, float alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.R, color.G, color.B, alpha);
}

} // namespace

struct Painter::Context {
    cairo_surface_t* Surface;
    cairo_t* Cairo;

    void Use(const Color& color) const { cairo_set_source_rgba(Cairo, color.R, color.G, color.B, color.A); }

    void Trace(const std::vector<Vec2>& points) const {
        for (const Vec2& point : points) {
            // With no current point, the first cairo_line_to acts as a move, so no separate start
            // is needed.
            cairo_line_to(Cairo, point.x, point.y);
        }
    }

    void FillPath(const Color& color) const {
        Use(color);
        cairo_fill(Cairo);
    }

    void StrokePath(float width, const Color& color) const {
        Use(color);
        cairo_set_line_width(Cairo, width);
        cairo_stroke(Cairo);
    }

    void PaintAndRelease(cairo_pattern_t* pattern) const {
        cairo_set_source(Cairo, pattern);
        cairo_paint(Cairo);
        // The context holds its own reference to its source, so the caller's can be dropped here.
        cairo_pattern_destroy(pattern);
    }
};

Painter::Painter(Bitmap& target) : _context(std::make_unique<Context>()) {
    // The surface borrows the pixels without copying. ARGB32 is one 32-bit word a pixel with
    // premultiplied colour, hence the stride of width times 4.
    _context->Surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.Pixels.data()), CAIRO_FORMAT_ARGB32,
                                            target.Width, target.Height, target.Width * 4);
    _context->Cairo = cairo_create(_context->Surface);
    cairo_set_line_cap(_context->Cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_context->Cairo, CAIRO_LINE_JOIN_ROUND);
}

Painter::~Painter() {
    cairo_destroy(_context->Cairo);
    cairo_surface_destroy(_context->Surface);
}

void Painter::Within(Vec2 min, Vec2 max, Vec2 size, const std::function<void()>& paint) {
    cairo_t* cairo = _context->Cairo;
    const Vec2 extent = max - min;
    cairo_save(cairo);
    cairo_rectangle(cairo, min.x, min.y, extent.x, extent.y);
    cairo_clip(cairo);
    // Moving before scaling keeps `min` in the outer units. From (100, 50) to (300, 150) with size
    // (2, 1), the scale is 100 both ways and the point (1, 0.5) lands on (200, 100). Neither the
    // extent nor `size` may have a zero component, as cairo needs a scale that can be inverted.
    cairo_translate(cairo, min.x, min.y);
    cairo_scale(cairo, extent.x / size.x, extent.y / size.y);
    paint();
    cairo_restore(cairo);
}

void Painter::Fill(const Color& color) {
    _context->Use(color);
    cairo_paint(_context->Cairo);
}

void Painter::Rectangle(Vec2 min, Vec2 max, const Color& color, float cornerRadius) {
    constexpr double Quarter = FullTurn / 4.0;
    cairo_t* cairo = _context->Cairo;
    // Angles run clockwise on screen because y points down, so this is the bottom right corner.
    // Cairo joins each arc to the one before with a straight edge, and filling closes the last.
    // With radius 0 each arc shrinks to a sharp corner.
    cairo_arc(cairo, max.x - cornerRadius, max.y - cornerRadius, cornerRadius, 0.0, Quarter);
    cairo_arc(cairo, min.x + cornerRadius, max.y - cornerRadius, cornerRadius, Quarter, 2.0 * Quarter);
    cairo_arc(cairo, min.x + cornerRadius, min.y + cornerRadius, cornerRadius, 2.0 * Quarter, 3.0 * Quarter);
    cairo_arc(cairo, max.x - cornerRadius, min.y + cornerRadius, cornerRadius, 3.0 * Quarter, FullTurn);
    _context->FillPath(color);
}

void Painter::Circle(Vec2 center, float radius, const Color& color) {
    cairo_arc(_context->Cairo, center.x, center.y, radius, 0.0, FullTurn);
    _context->FillPath(color);
}

void Painter::Ellipse(Vec2 center, Vec2 radii, const Color& color) {
    cairo_save(_context->Cairo);
    cairo_translate(_context->Cairo, center.x, center.y);
    cairo_scale(_context->Cairo, radii.x, radii.y);
    // A unit circle in the stretched frame comes out as the ellipse, so neither radius may be
    // zero.
    Circle(Vec2(0.0f), 1.0f, color);
    cairo_restore(_context->Cairo);
}

void Painter::Ring(Vec2 center, float radius, float width, const Color& color) {
    // The stroke lies half on each side of the radius: radius 10 and width 4 cover 8 to 12.
    cairo_arc(_context->Cairo, center.x, center.y, radius, 0.0, FullTurn);
    _context->StrokePath(width, color);
}

void Painter::Polygon(const std::vector<Vec2>& corners, const Color& color) {
    _context->Trace(corners);
    _context->FillPath(color);
}

void Painter::Line(const std::vector<Vec2>& points, float width, const Color& color) {
    _context->Trace(points);
    _context->StrokePath(width, color);
}

void Painter::Star(Vec2 center, float radius, const Color& color, int points, float innerRatio) {
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Tips and notches alternate, so five points make ten corners 36 degrees apart. Angle 0
        // gives (0, -1), which is straight up, and even corners are the tips.
        const double angle = FullTurn * corner / (2 * points);
        const float reach = corner % 2 == 0 ? radius : radius * innerRatio;
        corners.push_back(center + reach * Vec2(std::sin(angle), -std::cos(angle)));
    }
    Polygon(corners, color);
}

void Painter::Gradient(Vec2 from, const Color& fromColor, Vec2 to, const Color& toColor) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    AddStop(pattern, 0.0, fromColor, fromColor.A);
    AddStop(pattern, 1.0, toColor, toColor.A);
    _context->PaintAndRelease(pattern);
}

void Painter::Glow(Vec2 center, float solidRadius, float radius, const Color& color) {
    // Cairo extends the end stops past both circles: inside `solidRadius` the colour stays full,
    // and beyond `radius` the paint is transparent and leaves the canvas as it was.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(center.x, center.y, solidRadius, center.x, center.y, radius);
    AddStop(pattern, 0.0, color, color.A);
    AddStop(pattern, 1.0, color, 0.0f);
    _context->PaintAndRelease(pattern);
}

void Painter::Lettering(const std::string& text, Vec2 center, float size, const Color& color) {
    cairo_t* cairo = _context->Cairo;
    cairo_select_font_face(cairo, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    // Centres the inked box, not the baseline or the advance. With centre x 100, bearing 2 and
    // width 40 the pen starts at 78, so the ink runs from 80 to 120.
    cairo_move_to(cairo, center.x - extents.x_bearing - extents.width / 2.0,
                  center.y - extents.y_bearing - extents.height / 2.0);
    cairo_text_path(cairo, text.c_str());
    _context->FillPath(color);
}

} // namespace Engine

// Draws every hat, uniform, ball and stadium of the catalogue with the game's own renderer, each as its icon with
// its number and name below, into one picture: a contact sheet for telling the items apart at a glance.
//
//     velotrix-catalogue                          writes docs/catalogue.png
//     velotrix-catalogue --output sheet.png --only hats

#include "content/items/Catalogue.h"
#include "engine/core/DateTime.h"
#include "engine/core/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace {

using namespace Engine;
using namespace Game;

constexpr int Columns = 10;
constexpr int Cell = 170;
constexpr int LabelHeight = 26;
constexpr int HeadingHeight = 44;
constexpr int Margin = 12;
// Ten cells of 170 and two margins of 12 make 1724 pixels.
constexpr int Width = Columns * Cell + 2 * Margin;

/// One kind of item, laid out in rows under its heading.
struct Section {
    // What --only is compared with, so it must be spelled as in that option's list.
    std::string Kind;
    std::string Heading;
    // Borrowed from the catalogue, which must outlive the section.
    const CustomizationItemCollection* Items;
    int Span = 1; ///< Cells across that one item takes.
};

// Rounds up, so a part-filled row counts: 23 items at ten to a row give (23 + 9) / 10 = 3 rows,
// and no items give none. Span must lie between 1 and Columns, or the division has no valid row
// length.
int RowsOf(const Section& section) {
    const int perRow = Columns / section.Span;
    return (static_cast<int>(section.Items->Items.size()) + perRow - 1) / perRow;
}

// Must match the row step used in Sheet::Add, or sections would overlap or leave gaps. Three rows
// of single cells take 44 + 3 * (170 + 26) = 632 pixels.
int HeightOf(const Section& section) {
    return HeadingHeight + RowsOf(section) * (section.Span * Cell + LabelHeight);
}

/// Letters painted once into a texture of their own.
std::shared_ptr<Texture> Caption(const std::string& text, int width, int height, float size, const Color& ink) {
    // The lambda holds copies, so the caller's text need not live on for it.
    return Texture::Painted(width, height, [=](Painter& painter) {
        painter.Lettering(text, {width / 2.0f, height / 2.0f}, size, ink);
    });
}

void AddPicture(DrawList2D& list, const std::shared_ptr<Texture>& texture, Vec2 min, Vec2 size, Vec2 uvMin = {0, 0},
                Vec2 uvMax = {1, 1}) {
    const Color tint = Colors::White;
    // The corners run round the rectangle from the top left, each with the matching corner of the
    // texture's part.
    list.AddQuad(texture, {Vertex2D{min, uvMin, tint},
                           {{min.x + size.x, min.y}, {uvMax.x, uvMin.y}, tint},
                           {min + size, uvMax, tint},
                           {{min.x, min.y + size.y}, {uvMin.x, uvMax.y}, tint}});
}

/// What the sheet shows, prepared before the first frame so that every texture exists while it is drawn.
struct Sheet {
    struct Piece {
        std::shared_ptr<Texture> Picture;
        Vec2 Min;
        Vec2 Size;
        // The defaults show the whole texture, as captions need; an icon brings the part its
        // sprite covers.
        Vec2 UvMin{0, 0};
        Vec2 UvMax{1, 1};
    };

    std::vector<Piece> Pieces;
    // The top of the next section while sections are being added. It starts below the upper
    // margin, and main adds the lower one at the end.
    int Height = Margin;

    // Places the heading and the items at the current Height and then moves it on, so sections
    // appear in the order of the calls.
    void Add(const Section& section) {
        const Color ink = Color::Hex(0x17204a);
        Pieces.push_back({Caption(section.Heading, Width - 2 * Margin, HeadingHeight, 30, ink),
                          {Margin, Height},
                          {Width - 2 * Margin, HeadingHeight}});
        const int perRow = Columns / section.Span;
        const int size = section.Span * Cell;
        for (std::size_t index = 0; index < section.Items->Items.size(); ++index) {
            const CustomizationItemData& item = *section.Items->Items[index];
            // Column and row come from the remainder and the quotient. With a span of 2 there are
            // five items of 340 pixels to a row, so index 7 is in column 2 of row 1: x = 12 + 2 *
            // 340 = 692, and y is one step of 366 below the first row.
            const Vec2 corner(Margin + static_cast<int>(index) % perRow * size,
                              Height + HeadingHeight + static_cast<int>(index) / perRow * (size + LabelHeight));
            const Sprite& icon = *item.Icon;
            // Four pixels are left free on each side, so neighbouring icons do not touch.
            Pieces.push_back({icon.Source, corner + Vec2(4), Vec2(size - 8), icon.UvMin, icon.UvMax});
            Pieces.push_back({Caption(fmt::format("{} {}", item.Id, item.Name), size, LabelHeight, 15, ink),
                              corner + Vec2(0, size),
                              {size, LabelHeight}});
        }
        Height += HeightOf(section);
    }
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the catalogue's contact sheet"};
    app.set_version_flag("--version", "velotrix-catalogue " VELOTRIX_VERSION);
    std::string output = "docs/catalogue.png";
    std::string only;
    app.add_option("--output", output, "The PNG to write");
    app.add_option("--only", only, "hats, uniforms, balls or stadiums")
        ->check(CLI::IsMember({"hats", "uniforms", "balls", "stadiums"}));
    CLI11_PARSE(app, argc, argv);

    try {
        // A fixed moment takes the place of the clock, so the sheet does not depend on when it is
        // drawn.
        Runtime runtime(Runtime::Settings{1, DateTime::From({2030, 1, 2, 3, 4, 5})});
        const Catalogue catalogue = Catalogue::Load({});
        // Stadiums take two cells across and so get larger pictures.
        const Section sections[] = {{"hats", "HATS", &catalogue.Hats},
                                    {"uniforms", "UNIFORMS", &catalogue.Uniforms},
                                    {"balls", "BALLS", &catalogue.Balls},
                                    {"stadiums", "STADIUMS", &catalogue.Stadiums, 2}};
        Sheet sheet;
        for (const Section& section : sections) {
            if (only.empty() || only == section.Kind)
                sheet.Add(section);
        }
        sheet.Height += Margin;

        // The size follows from the finished layout, so all sections must have been added by now.
        Screen::SetSize({Width, sheet.Height});
        OffscreenDisplay display;
        // The background comes first because later quads cover earlier ones. The lambda refers to
        // the sheet, which must be complete and alive when the picture is captured.
        Graphics::DrawingOverlay.Subscribe([&](DrawList2D& list) {
            list.AddQuad(nullptr, {Vertex2D{{0, 0}, {0, 0}, Color::Hex(0xf4f7ff)},
                                   {{Width, 0}, {1, 0}, Color::Hex(0xf4f7ff)},
                                   {{Width, sheet.Height}, {1, 1}, Color::Hex(0xf4f7ff)},
                                   {{0, sheet.Height}, {0, 1}, Color::Hex(0xf4f7ff)}});
            for (const Sheet::Piece& piece : sheet.Pieces)
                AddPicture(list, piece.Picture, piece.Min, piece.Size, piece.UvMin, piece.UvMax);
        });
        display.Capture().SavePng(output);
        std::cout << "wrote " << output << '\n';
    } catch (const std::exception& failure) {
        // A failure while loading, drawing or saving ends here with its message and a failing exit
        // status.
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

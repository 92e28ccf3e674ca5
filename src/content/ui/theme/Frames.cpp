/*
 * Builds the frames that views share: a popup's sheet with its header, a full panel's backdrop
 * with its title, and the coin pill. The two frame builders return an empty "Body" for the caller
 * to fill.
 */
#include "content/ui/theme/Frames.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float HeaderHeight = 150.0f;
constexpr float SheetRadius = 56.0f;
constexpr float SheetPadding = 36.0f;
constexpr Vec2 CoinPillSize{330, 84};

} // namespace

Node AddDialogFrame(Node root, Orvanta::DialogView& view, const FrameStyle& style) {
    const auto sheet = AddCard(root, "Sheet", Theme::Paper, SheetRadius).Size(style.Size.x, style.Size.y).At(0, 40);
    sheet.Find<Image>("Lip")->SetTint(Theme::Slate);

    // A rounded top on a square bottom.
    AddBox(sheet, "HeaderTop", style.Color, SheetRadius).AlongTop(HeaderHeight, -2);
    // Starts halfway down the header and covers the rounded lower corners of the box above.
    AddBox(sheet, "HeaderBottom", style.Color).AlongTop(HeaderHeight / 2, HeaderHeight / 2);
    AddBox(sheet, "HeaderEdge", Theme::Shade(style.Color)).AlongTop(10, HeaderHeight - 2);
    AddLabel(sheet, "Title", 72, style.Title).AlongTop(HeaderHeight - 20, 10, style.TitleInset)->OutlineColor =
        Theme::Shade(style.Color, 0.45f);

    // The default sheet of 920 by 1000 leaves a body of 848 by 766. The extra 12 at the bottom
    // matches the card's lip.
    const Node body =
        AddGroup(sheet, "Body").Fill({SheetPadding, HeaderHeight + SheetPadding, SheetPadding, SheetPadding + 12});
    if (style.Closable)
        view.CloseButton = AddCloseButton(sheet);
    return body;
}

Node AddPanelFrame(Node root, std::string titleTerm, Color color) {
    AddCover(root, "Backdrop", color);
    AddRays(root, 1300, Theme::White.WithAlpha(0.14f)).At(Anchor::Top, 0, -250);
    AddLabel(root, "Title", 100, std::move(titleTerm)).At(Anchor::Top, 0, -260);
    // As wide as the narrowest screen allows, on every screen.
    const float halfWidth = Canvas::ReferenceSize.x / 2 - Theme::Margin;
    // Both anchors lie on the parent's vertical middle line, so the negative insets push the sides
    // outwards to a fixed width.
    return AddGroup(root, "Body").Fill({-halfWidth, 360, -halfWidth, Theme::BannerHeight}, Anchor::Bottom, Anchor::Top);
}

Built<Label> AddCoinPill(Node parent) {
    return AddPill(parent, "Coins", CoinPillSize, "coin")
        .At(Anchor::TopRight, -Theme::Margin - CoinPillSize.x / 2, Theme::TopBarY);
}

} // namespace Game

/*
 * Makes the basic pieces that views are put together from: groups, rows, scroll views, boxes,
 * pictures, labels and bars. Most builders start from AddGroup, which fills the parent, and then
 * narrow that down with a size, a component or a tint. Several compound widgets return the outer
 * object paired with an inner component, so placing the result moves the whole while the arrow
 * operator reaches the part that changes.
 */
#include "content/ui/theme/Widgets.h"

#include "engine/tween/Tween.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float CardLip = 12.0f;
constexpr float LabelWidth = 900.0f;
constexpr float LineRoom = 1.3f; ///< A label's height in font sizes.
constexpr int SmallestText = 18;
constexpr float ScrollPadding = 24.0f;

Built<LinearLayout> AddLinear(Node parent, std::string name, Axis axis, float spacing) {
    const auto layout = AddGroup(parent, std::move(name)).Add<LinearLayout>(axis);
    layout->Spacing = spacing;
    return layout;
}

// Sets both flags, so that the fitter follows the content along one axis and leaves the other to
// whoever sized the node.
void FitAlong(Node node, Axis axis) {
    const auto fitter = node.Add<SizeFitter>();
    fitter->FitsWidth = axis == Axis::Horizontal;
    fitter->FitsHeight = axis == Axis::Vertical;
}

// Shared by the scrolling column and grid. The vertical fitter makes the content as high as its
// children need, which is what gives the view something to scroll.
void ArrangeContent(Node content, LayoutGroup& layout, float spacing) {
    layout.Spacing = spacing;
    layout.Padding = Insets::All(ScrollPadding);
    layout.ChildAlignment = Alignment::UpperCenter;
    FitAlong(content, Axis::Vertical);
}

/// Turns its object clockwise for as long as it shows.
class Spin : public Component {
public:
    explicit Spin(float secondsPerTurn) : _secondsPerTurn(secondsPerTurn) {}

    void OnEnable() override {
        // Positive angles turn anticlockwise, hence the minus sign.
        const auto turn = [this](float turns) { Owner().SetLocalRotation(Math::Euler(0, 0, -360 * turns)); };
        Tween::Run(this, _secondsPerTurn, turn).WithEase(Ease::Linear).WithLoops(Tween::Forever).InRealTime();
    }
    // The tween loops forever, so it has to be ended here; otherwise each time the object is shown
    // again another one would join it.
    void OnDisable() override { Tween::KillAll(*this); }

private:
    float _secondsPerTurn;
};

} // namespace

Node AddGroup(Node parent, std::string name) {
    return Node(parent.Object().AddChild(std::move(name))).Fill();
}

Built<LinearLayout> AddRow(Node parent, std::string name, float spacing) {
    // The width of 0 is only a start, which the fitter replaces. The height of 100 stays until the
    // caller gives another.
    const auto row = AddLinear(parent, std::move(name), Axis::Horizontal, spacing).Size(0, 100);
    FitAlong(row, Axis::Horizontal);
    return row;
}

Built<LinearLayout> AddColumn(Node parent, std::string name, float spacing) {
    const auto column = AddLinear(parent, std::move(name), Axis::Vertical, spacing).Size(100, 0);
    FitAlong(column, Axis::Vertical);
    return column;
}

// Without a fitter the row keeps the size it is given, at first that of its parent, whatever its
// children need.
Built<LinearLayout> AddFixedRow(Node parent, std::string name, float spacing) {
    return AddLinear(parent, std::move(name), Axis::Horizontal, spacing);
}

Built<LinearLayout> AddFixedColumn(Node parent, std::string name, float spacing) {
    return AddLinear(parent, std::move(name), Axis::Vertical, spacing);
}

Built<ScrollView> AddScrollView(Node parent, std::string name) {
    // A cover catches the pointer, so a drag can also begin in the gaps between the items.
    const auto view = AddCover(parent, std::move(name)).Add<Mask>().Add<ScrollView>();
    // The pivot at the top makes the content grow downwards from the view's upper edge. It has no
    // height until a layout with a fitter is added to it, as the two builders below do.
    view->Content = AddGroup(view, "Content").Pivot(Anchor::Top).AlongTop(0);
    return view;
}

Built<ScrollView> AddScrollColumn(Node parent, std::string name, float spacing) {
    const auto view = AddScrollView(parent, std::move(name));
    // The layout goes on the existing content object, so items must be added to the view's Content
    // and not to the view.
    const auto column = Node(view->Content->Owner()).Add<LinearLayout>(Axis::Vertical);
    column->StretchAcross = true;
    ArrangeContent(column, *column, spacing);
    return view;
}

Built<ScrollView> AddScrollGrid(Node parent, std::string name, Vec2 cellSize, float spacing) {
    const auto view = AddScrollView(parent, std::move(name));
    const auto grid = Node(view->Content->Owner()).Add<GridLayout>(cellSize);
    ArrangeContent(grid, *grid, spacing);
    return view;
}

Built<Canvas> AddCanvas(SceneObject& parent, std::string name, int order) {
    const auto canvas = Node(parent.AddChild(std::move(name))).Add<Canvas>();
    canvas->SortingOrder = order;
    // Makes the order count for a canvas nested in another one as well.
    canvas->OverrideSorting = true;
    // Only a nested canvas is stretched over its parent; a root canvas keeps its own rectangle.
    return canvas->IsRoot() ? canvas : canvas.Fill();
}

Built<Image> AddBox(Node parent, std::string name, Color color, float radius) {
    const auto box = AddGroup(parent, std::move(name)).Add<Image>();
    box->SetTint(color);
    if (radius > 0)
        box->SetPicture(Sprites::Rounded(radius));
    return box;
}

// Passes no radius to AddBox, since the picture is replaced by the outline at once.
Built<Image> AddOutline(Node parent, std::string name, Color color, float radius, float width) {
    const auto outline = AddBox(parent, std::move(name), color);
    outline->SetPicture(Sprites::RoundedOutline(radius, width));
    return outline;
}

Built<Image> AddCover(Node parent, std::string name, Color color) {
    const auto cover = AddBox(parent, std::move(name), color);
    cover->CatchesPointer = true;
    return cover;
}

Built<Image> AddCard(Node parent, std::string name, Color color, float radius) {
    const Node card = AddGroup(parent, std::move(name));
    // The lip is only as high as what shows of it, so that a large card is not drawn twice.
    AddBox(card, "Lip", Theme::Shade(color), radius).AlongBottom(2 * radius + CardLip)->CatchesPointer = true;
    // Ends 12 units above the card's bottom, where the lip shows. With a radius of 56 the lip is
    // 124 high, enough to reach up behind the face's rounded corners.
    const auto face = AddBox(card, "Face", color, radius).Fill({.Bottom = CardLip});
    face->CatchesPointer = true;
    // The component is the face's image, so a tint set through the result leaves the lip as it
    // was. Recolor changes both.
    return {card.Object(), *face};
}

void Recolor(Node card, Color color) {
    card.Find<Image>("Face")->SetTint(color);
    card.Find<Image>("Lip")->SetTint(Theme::Shade(color));
}

Built<Image> AddPicture(Node parent, std::string name, SpritePtr sprite, Vec2 size) {
    // The white tint leaves the picture's own colours as they are; builders such as AddIcon and
    // AddDisc set another afterwards.
    const auto picture = AddBox(parent, std::move(name), Theme::White).Size(size.x, size.y);
    picture->SetPicture(std::move(sprite));
    picture->PreserveAspect = true;
    return picture;
}

Built<Image> AddIcon(Node parent, std::string_view icon, float size, Color tint) {
    // The part is named "Icon" whichever picture it shows, so that callers can find it by that
    // name.
    const auto picture = AddPicture(parent, "Icon", Theme::Icon(icon), Vec2(size));
    picture->SetTint(tint);
    return picture;
}

Built<Image> AddDisc(Node parent, std::string name, Color color, float diameter) {
    const auto disc = AddPicture(parent, std::move(name), Theme::Icon("disc"), Vec2(diameter));
    disc->SetTint(color);
    return disc;
}

Built<Image> AddBadge(Node parent) {
    return AddPicture(parent, "Badge", Theme::Icon("badge"), Vec2(58)).At(Anchor::TopRight, -8, -8);
}

Built<Image> AddRays(Node parent, float size, Color tint) {
    const auto rays = AddPicture(parent, "Rays", Theme::Icon("rays"), Vec2(size));
    rays->SetTint(tint);
    // One turn in 24 seconds is a slow 15 degrees per second, against 300 for the spinner below.
    rays.Add<Spin>(24.0f);
    return rays;
}

Built<Image> AddSpinner(Node parent, float size) {
    const auto spinner = AddPicture(parent, "Spinner", Theme::Icon("spinner"), Vec2(size));
    spinner.Add<Spin>(1.2f);
    return spinner;
}

Built<Label> AddLabel(Node parent, std::string name, int size, std::string term, Color color) {
    const auto label = AddPlainLabel(parent, std::move(name), size, std::move(term), color);
    label->OutlineColor = Theme::Ink;
    // Smaller text gets the larger value: a size of 46 takes 0.11 and a size of 72 takes 0.085.
    label->OutlineWidth = size < Theme::LargeText ? 0.11f : 0.085f;
    label->ShadowDrop = 0.05f;
    return label;
}

Built<Label> AddPlainLabel(Node parent, std::string name, int size, std::string term, Color color) {
    const auto label =
        AddGroup(parent, std::move(name)).Size(LabelWidth, static_cast<float>(size) * LineRoom).Add<Label>();
    label->SetFontSize(size);
    // The minimum keeps the range in order for small fonts: a size of 12 gives 12 to 12, not 18 to
    // 12.
    label->SetBestFitRange({std::min(SmallestText, size), size});
    label->BestFit = true;
    label->SetTint(color);
    // A label without a term is left blank for code to fill in.
    if (!term.empty())
        label->SetTerm(std::move(term));
    return label;
}

Built<Label> AddParagraph(Node parent, std::string name, std::string term, Color color) {
    const auto label = AddPlainLabel(parent, std::move(name), Theme::NormalText, std::move(term), color);
    label->Wrap = true;
    label->Heavy = false;
    // Room for three lines: 3 * 46 * 1.3 is 179.4 units.
    return label.Size(760, 3 * Theme::NormalText * LineRoom);
}

// Adds a fitter that limits the width, so call it once for a label.
Built<Label> Hug(Built<Label> label, float maxWidth) {
    label.Add<SizeFitter>()->MaxWidth = maxWidth;
    return label;
}

Built<Label> AlignLeft(Built<Label> label) {
    label->SetTextAlignment(Alignment::MiddleLeft);
    return label;
}

Built<Label> AlignRight(Built<Label> label) {
    label->SetTextAlignment(Alignment::MiddleRight);
    return label;
}

Built<Label> AddPill(Node parent, std::string name, Vec2 size, std::string_view icon, Color color) {
    // A radius of half the height makes the ends round. The name is copied here because the
    // label's name is built from it below.
    const auto pill = AddBox(parent, name, color, size.y / 2).Size(size.x, size.y);
    const float side = size.y * 0.35f;
    const auto label = AddPlainLabel(pill, name + "Text", Math::RoundToInt(size.y * 0.58f), {}, Theme::White);
    // In a pill 84 high the text starts at 88.2. The icon is 105 wide with its middle at 31.9, so
    // it ends at 84.4, just short of the text, and sticks out about 20 on the left.
    label.Fill({.Left = icon.empty() ? side : size.y * 1.05f, .Right = side});
    if (!icon.empty())
        AddIcon(pill, icon, size.y * 1.25f).At(Anchor::Left, size.y * 0.38f, 0);
    return {pill.Object(), *label};
}

Built<Label> AddAmount(Node parent, std::string name, int size, std::string_view icon) {
    const auto height = static_cast<float>(size);
    // Overrides the row's usual height but not its width, which the fitter derives from the icon
    // and the text.
    const auto row = AddRow(parent, name, height * 0.15f).Size(0, height * LineRoom);
    AddIcon(row, icon, height * 1.15f);
    // Placing the result moves the whole row, while its component is the label to write the amount
    // to.
    return {row.Object(), *Hug(AddLabel(row, name + "Text", size))};
}

Built<Image> AddBar(Node parent, std::string name, Vec2 size, Color color) {
    const float rim = std::round(size.y * 0.14f);
    const auto track = AddBox(parent, std::move(name), Theme::Ink, size.y / 2).Size(size.x, size.y);
    // The radius shrinks by the rim so that the fill's ends run parallel to the track's. A bar 40
    // high has a rim of 6, and radii of 20 and 14.
    const auto fill = AddBox(track, "Fill", color, size.y / 2 - rim).Fill(Insets::All(rim));
    fill->Fill = FillMode::LeftToRight;
    // Size and position act on the track, the component on the fill.
    return {track.Object(), *fill};
}

} // namespace Game

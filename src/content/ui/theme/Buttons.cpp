/*
 * Builds the game's buttons out of boxes and gives them their behaviour. AddButtonLook makes the
 * parts, and then either WireButton attaches the animated behaviours of a ButtonElement or
 * AddPlainButton moves the face of a toolkit Button by hand. Both find the parts by name, so the
 * names set in AddButtonLook are relied on by the wiring. The lip's height decides how the parts
 * are laid out and how far a press travels.
 */
#include "content/ui/theme/Buttons.h"

#include "ui/elements/ButtonActivationScaleAnimationBehaviour.h"
#include "ui/elements/ButtonClickAnimationBehaviour.h"
#include "ui/elements/ButtonClickPublisherBehaviour.h"
#include "ui/elements/ElementMasker.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Color DisabledCover = Color::Hex(0x4a5580, 0.72f);
// Passed to Theme::Shade as the share of the colour that is kept, so a pressed face is only
// slightly darker.
constexpr float PressedShade = 0.93f;

// Rounding before doubling gives an even whole number from 8 to 18. A height of 150 gives 6.75,
// rounded to 7, so a lip of 14.
float LipOf(const ButtonStyle& style) {
    return 2 * std::round(Math::Clamp(style.Size.y * 0.045f, 4.0f, 9.0f));
}

// Stops 4 units short of the lip's height, so that a strip of the lip still shows under a pressed
// face. For a height of 150 that is 14 - 4 = 10.
float TravelOf(const ButtonStyle& style) {
    return LipOf(style) - 4;
}

void AddContent(Node face, const ButtonStyle& style) {
    const float height = style.Size.y - LipOf(style);
    // At 560 by 150 the width exceeds 195, so the button gets a caption whose text can be set
    // later. At 124 by 124 it stays below 161.2, and without a term there is only the larger icon.
    const bool hasCaption = !style.Term.empty() || style.Size.x > 1.3f * style.Size.y;
    const float spacing = height * 0.14f;
    const auto content = AddFixedRow(face, "Content", spacing);

    // What the caption may take up, after a margin at the ends and the icon with its gap. For 560
    // by 150 the face is 136 high, which leaves 498.8, or about 401 beside an icon.
    float room = style.Size.x - height * 0.45f;
    if (!style.Icon.empty()) {
        const float side = height * (hasCaption ? 0.58f : 0.66f);
        // The row places the spot, and leaves the icon in it free to be moved, as a locked button moves its own.
        AddIcon(AddGroup(content, "IconSpot").Size(side, side), style.Icon, side).Fill();
        room -= side + spacing;
    }
    if (hasCaption) {
        const auto caption = AddLabel(content, "Caption", Math::RoundToInt(height * 0.5f), style.Term);
        Hug(caption, room)->OutlineColor = Theme::Shade(style.Color, 0.5f);
    }
}

void AddClickSound(Node button, const ButtonStyle& style) {
    if (!style.Silent)
        button.Add<ButtonClickPublisherBehaviour>()->EnforceButton = true;
}

} // namespace

Node AddButtonLook(Node parent, std::string name, const ButtonStyle& style) {
    const float radius = std::round(std::min(style.Size.y * 0.27f, 52.0f));
    const float lip = LipOf(style);
    const Node root = AddCover(parent, std::move(name)).Size(style.Size.x, style.Size.y);
    // The lip is inset at the top and the face at the bottom by the same amount, so they are
    // equally high and offset by one lip. The lip comes first so that the face lies over it.
    AddBox(root, "Lip", Theme::Shade(style.Color), radius).Fill({.Top = lip});

    const auto face = AddBox(root, "Face", style.Color, radius).Fill({.Bottom = lip});
    const float rim = std::round(style.Size.y * 0.06f);
    AddBox(face, "Gloss", Theme::White.WithAlpha(0.2f), radius - rim)
        .AlongTop(style.Size.y * style.GlossShare, rim, rim * 1.4f);
    AddContent(face, style);

    // Added last, to lie over the face and its content.
    AddBox(root, "Disabled", DisabledCover, radius).Hidden();
    return root;
}

// The look must come from AddButtonLook, since "Disabled" and "Face" are looked up by name and
// Find throws when a part is absent.
void WireButton(Node look, ButtonElement& button, const ButtonStyle& style) {
    button.Container = look;
    button.Mask = look.Add<ElementMasker>();
    button.Mask->MaskImages.push_back(look.Find("Disabled"));

    const auto popIn = look.Add<ButtonActivationScaleAnimationBehaviour>();
    popIn->Button = &button;
    popIn->AnimationTarget = look;
    button.ActivationAnimator = popIn;

    const auto press = look.Add<ButtonClickAnimationBehaviour>();
    press->ButtonImage = look.Find("Face");
    press->Movement = {0, -TravelOf(style)};
    // The face may have been given another colour since; this runs before the animation's own handler.
    button.PointerDown.Subscribe(&*press, [&animation = *press](const PointerRecord&) {
        // While an animation is running the face may carry a pressed tint; taking that as the
        // default would leave the button darker after every quick tap.
        if (animation.State() != ButtonClickAnimationBehaviour::ButtonAnimationState::Idle)
            return;
        animation.DefaultColor = animation.ButtonImage->Tint();
        animation.PressedColor = Theme::Shade(animation.DefaultColor, PressedShade);
    });
    AddClickSound(look, style);
}

Built<Button> AddPlainButton(Node parent, std::string name, const ButtonStyle& style) {
    const auto button = AddButtonLook(parent, std::move(name), style).Add<Button>();
    AnchoredRect& face = *button.Find("Face");
    // The resting position is captured once, and both positions are worked out from it, so
    // repeated presses cannot make the face drift. Code that moves the face later is overruled by
    // the next press.
    button->HeldChanged.Subscribe(&face, [&face, rest = face.AnchoredPosition(), travel = TravelOf(style)](bool held) {
        face.SetAnchoredPosition(rest - Vec2(0, held ? travel : 0));
    });
    AddClickSound(button, style);
    return button;
}

Built<ButtonElement> AddTextButton(Node parent, std::string name, std::string term, Color color) {
    const auto button = AddCover(parent, std::move(name)).Size(560, 110).Add<ButtonElement>();
    AddPlainLabel(button, "Caption", Theme::NormalText, std::move(term), color).Fill();
    button->Container = button;
    button.Add<ButtonActivationScaleAnimationBehaviour>();
    AddClickSound(button, {});
    return button;
}

Built<Button> AddCloseButton(Node parent) {
    // The middle lies 30 left of and 26 below the corner, so a button of 108 by 112 sticks out of
    // the parent by 24 and 30.
    return AddPlainButton(parent, "Close", {.Color = Theme::Red, .Size = {108, 112}, .Icon = "close"})
        .At(Anchor::TopRight, -30, -26);
}

Built<Button> AddBackButton(Node parent) {
    // Half the width is added because At places the middle; the left edge then lies exactly one
    // margin from the parent's.
    return AddPlainButton(parent, "Close", {.Color = Theme::Blue, .Size = IconButtonSize, .Icon = "back"})
        .At(Anchor::TopLeft, Theme::Margin + IconButtonSize.x / 2, Theme::TopBarY);
}

Built<Label> AddSubtitle(Node button, std::string term) {
    // Hangs on the button's root and not on its face, so it stays still during a press.
    return AddLabel(button, "Subtitle", Theme::SmallText, std::move(term)).Size(210, 48).At(Anchor::Bottom, 0, -30);
}

} // namespace Game

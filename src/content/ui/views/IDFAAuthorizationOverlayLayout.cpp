/*
 * Builds the sheet that explains the tracking permission, with a drawn imitation of the system
 * prompt and two real buttons below it. The imitation has no click handlers: its labels and glow
 * are only handed to the overlay, while the Later and Allow buttons call the overlay's own
 * methods. Texts are left without terms here, so the overlay has references to all of them for
 * filling in.
 */
#include "content/ui/views/IDFAAuthorizationOverlayLayout.h"

#include "content/ui/theme/Frames.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Vec2 SheetSize{920, 1360};
constexpr Vec2 PromptSize{680, 300};
constexpr float PromptRowHeight = 120;
constexpr Vec2 DecisionSize{380, 150};
// Used both as the header's font size and as the upper end of its best-fit range, so the two
// cannot drift apart.
constexpr int HeaderTextSize = Theme::NormalText + 6;

/// A likeness of the phone's own prompt: its two answers, one above the other, with a glow behind the consent.
void AddPromptPicture(Node body, IDFAAuthorizationOverlay& overlay) {
    const auto prompt = AddCard(body, "Prompt", Theme::White, 44).Size(PromptSize.x, PromptSize.y).At(0, -110);
    // 120 / 2 + 20 = 80: one answer is centred 80 above the divider and the other 80 below. The
    // glow then covers -140 to -20, which stays inside the card's lower edge at -150.
    const float rowY = PromptRowHeight / 2 + 20;
    AddBox(prompt, "Divider", Theme::Mist).Size(PromptSize.x - 80, 4).At(0, 0);
    overlay.NotTrackText = AddPlainLabel(prompt, "NotTrack", Theme::NormalText, {}, Theme::Blue)
                               .Size(PromptSize.x - 80, PromptRowHeight - 20)
                               .At(0, rowY);
    overlay.GlowImage = AddBox(prompt, "Glow", Theme::Mint, 40).Size(PromptSize.x - 40, PromptRowHeight).At(0, -rowY);
    overlay.AllowTrackingText = AddPlainLabel(prompt, "NativeAllow", Theme::NormalText, {}, Theme::Blue)
                                    .Size(PromptSize.x - 80, PromptRowHeight - 20)
                                    .At(0, -rowY);
    // The hand's parent is the body, not the card, so the card's own offset of -110 must be
    // repeated. The result is x = 320 and y = -110 - 80 - 60 = -250, which is 60 below the middle
    // of the lower answer.
    AddIcon(body, "hand", 130, Theme::White).At(PromptSize.x / 2 - 20, -110 - rowY - 60);
}

// Returns the button and also writes its label to `caption`, so one call fills two of the
// overlay's fields.
Built<Button> AddDecision(Node parent, const char* name, Color color, Ref<Label>& caption) {
    const auto button = AddPlainButton(parent, name, {.Color = color, .Size = DecisionSize});
    caption = button.Find<Label>("Caption");
    return button;
}

} // namespace

IDFAAuthorizationOverlay& BuildIDFAAuthorizationOverlay(Node root) {
    IDFAAuthorizationOverlay& overlay = *root.Add<IDFAAuthorizationOverlay>();
    // With Closable off, the two buttons at the bottom are the only ways out that this layout
    // wires up.
    const Node body = AddDialogFrame(root, overlay, {.Size = SheetSize, .Color = Theme::Navy, .Closable = false});
    AddIcon(Node(*body.Object().Parent()), "shield", 96).At(Anchor::Top, 0, -75); // in the header, for want of a title

    overlay.HeaderText = AddParagraph(body, "Header").Size(820, 240).At(Anchor::Top, 0, -130);
    overlay.HeaderText->SetFontSize(HeaderTextSize);
    overlay.HeaderText->SetBestFitRange({Theme::SmallText, HeaderTextSize});
    overlay.DescriptionText =
        AddParagraph(body, "Description", {}, Theme::Slate).Size(820, 170).At(Anchor::Top, 0, -350);
    AddPromptPicture(body, overlay);

    const auto buttons = AddRow(body, "Buttons", 40).At(Anchor::Bottom, 0, 90);
    overlay.LaterButton = OnClick(AddDecision(buttons, "Later", Theme::Slate, overlay.LaterButtonText), overlay,
                                  &IDFAAuthorizationOverlay::LaterClicked);
    overlay.AllowButton = OnClick(AddDecision(buttons, "Allow", Theme::Green, overlay.AllowButtonText), overlay,
                                  &IDFAAuthorizationOverlay::AllowClicked);
    return overlay;
}

} // namespace Game

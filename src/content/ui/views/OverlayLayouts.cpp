/*
 * Builds the overlays that appear above the other screens: a loading card, four notices with an OK
 * button, and two player cards. Each builder adds its overlay component to the root and passes it
 * to a shared helper, AddNotice or LayOutPlayerCard, which makes the frame and fills in the
 * overlay's references; the loading card is laid out directly. The helpers return a node, so that
 * a builder can keep the button group or add more content to the body.
 */
#include "content/ui/views/OverlayLayouts.h"

#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/PlayerModelPicture.h"
#include "screens/elements/upgrades/UpgradeItemElement.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Vec2 NoticeSize{860, 820};
constexpr Vec2 OkButtonSize{420, 140};

// The texts are localization terms. Frame has a default, so a notice that leaves it out, as the
// one for a lost connection does, gets a blue frame.
struct Notice {
    const char* Title;
    const char* Icon;
    Engine::Color IconTint;
    const char* Message;
    Engine::Color Frame = Theme::Blue;
};

/// A message with one button that dismisses it. The button is the view's close button, so it works once the overlay
/// has popped in.
Node AddNotice(Node root, Orvanta::DialogView& view, const Notice& notice) {
    // Closable is off because the OK button below takes the role of the view's close button.
    const Node body = AddDialogFrame(
        root, view, {.Title = notice.Title, .Size = NoticeSize, .Color = notice.Frame, .Closable = false});
    AddIcon(body, notice.Icon, 220, notice.IconTint).At(Anchor::Top, 0, -130);
    AddParagraph(body, "Message", notice.Message).At(0, -40);
    // The group has the button's exact size and is returned, so that an overlay can show or hide
    // the button through it, as the ads notice does by keeping it as its ButtonContainer.
    const Node buttons = AddGroup(body, "Buttons").Size(OkButtonSize.x, OkButtonSize.y).At(Anchor::Bottom, 0, 90);
    view.CloseButton = AddPlainButton(buttons, "Close", {.Size = OkButtonSize, .Term = "Common/Ok"});
    return buttons;
}

constexpr float CardRowWidth = 480;

// Adds a caption and value pair. `value` is an output: the caller passes the overlay's own field,
// which then refers to the new label.
void AddCardRow(Node parent, const char* name, const char* term, Ref<Label>& value) {
    const auto row = AddGroup(parent, name).Size(CardRowWidth, 110);
    AddBox(row, "Back", Theme::Mist, 30);
    // In a row 480 wide the caption spans 30 to 230 and the value 200 to 450. They are aligned to
    // opposite ends, so the small overlap matters only when both texts are long.
    AlignLeft(AddPlainLabel(row, "Caption", Theme::NormalText, term, Theme::Slate)).Fill({30, 0, 250, 0});
    value = AlignRight(AddPlainLabel(row, "Value", 56)).Fill({200, 0, 30, 0});
}

/// Flag, name and level on top, then the player's figure in its outfit beside the rank and the score.
Node LayOutPlayerCard(Node root, PlayerInfoOverlay& overlay, std::string_view contentType, float height) {
    // The content hangs from the top and the button from the bottom, so a larger `height` opens
    // free space between them without moving the rest.
    const Node body = AddDialogFrame(
        root, overlay, {.Title = "League/PlayerCard", .Size = {900, height}, .Color = Theme::Navy, .Closable = false});
    overlay.CountryFlagImage = AddPicture(body, "Flag", nullptr, {132, 99}).At(Anchor::Top, -300, -70);
    overlay.NameText =
        AlignLeft(AddPlainLabel(body, "PlayerName", Theme::LargeText)).Size(520, 80).At(Anchor::Top, 60, -50);
    // Names are shown literally: with tags off, markup in a player's name stays plain text.
    overlay.NameText->Tags = false;
    overlay.LevelText = AlignLeft(AddPlainLabel(body, "PlayerLevel", Theme::SmallText, {}, Theme::Slate))
                            .Size(520, 50)
                            .At(Anchor::Top, 60, -115);

    AddPlayerModel(body, contentType).At(Anchor::Top, -240, -340);
    const auto rows = AddColumn(body, "Rows", 20).At(Anchor::Top, 150, -340);
    AddCardRow(rows, "Rank", "League/Rank", overlay.RankText);
    AddCardRow(rows, "Score", "League/Score", overlay.ScoreText);

    const Node buttons = AddGroup(body, "Buttons").Size(OkButtonSize.x, OkButtonSize.y).At(Anchor::Bottom, 0, 90);
    overlay.ButtonContainer = buttons;
    overlay.CloseButton = AddPlainButton(buttons, "Close", {.Size = OkButtonSize, .Term = "Common/Ok"});
    return body;
}

// Makes one row of the upgrades list. It takes a SceneObject because it is passed to Template as a
// builder function.
void BuildUpgradeRow(SceneObject& object) {
    const auto row = Node(object).Size(760, 90);
    AddBox(row, "Back", Theme::Sky.WithAlpha(0.45f), 26);
    const auto element = row.Add<UpgradeItemElement>();
    // Of the row's 760 the name spans 40 to 460 and the level 300 to 720, each aligned to its own
    // end.
    element->Title = AlignLeft(AddPlainLabel(row, "Name", Theme::SmallText)).Fill({40, 0, 300, 0});
    element->UpgradeLevelText =
        AlignRight(AddPlainLabel(row, "Level", Theme::SmallText, {}, Theme::Navy)).Fill({300, 0, 40, 0});
    element->LevelTerm = "Popups/Lvl";
}

} // namespace

// There is no button on this card, so the player has nothing here to dismiss it with.
LoadingOverlay& BuildLoadingOverlay(Node root) {
    LoadingOverlay& overlay = *root.Add<LoadingOverlay>();
    const auto card = AddCard(root, "Card", Theme::Navy, 56).Size(700, 420);
    AddSpinner(card, 150).At(0, 60);
    overlay.PleaseWaitText = AddLabel(card, "PleaseWait", Theme::NormalText).Size(620, 80).At(0, -110);
    return overlay;
}

NoInternetOverlay& BuildNoInternetOverlay(Node root) {
    NoInternetOverlay& overlay = *root.Add<NoInternetOverlay>();
    AddNotice(root, overlay, {"Overlays/NoInternetTitle", "no-wifi", Theme::Red, "Overlays/NoInternet"});
    return overlay;
}

AdsNotReadyOverlay& BuildAdsNotReadyOverlay(Node root) {
    AdsNotReadyOverlay& overlay = *root.Add<AdsNotReadyOverlay>();
    overlay.ButtonContainer = AddNotice(
        root, overlay, {"Overlays/AdsNotReadyTitle", "video", Theme::Orange, "Overlays/AdsNotReady", Theme::Orange});
    return overlay;
}

PurchaseSuccessOverlay& BuildPurchaseSuccessOverlay(Node root) {
    PurchaseSuccessOverlay& overlay = *root.Add<PurchaseSuccessOverlay>();
    AddNotice(root, overlay,
              {"Overlays/PurchaseSuccessTitle", "check", Theme::Green, "Overlays/PurchaseSuccess", Theme::Green});
    return overlay;
}

PurchaseFailedOverlay& BuildPurchaseFailedOverlay(Node root) {
    PurchaseFailedOverlay& overlay = *root.Add<PurchaseFailedOverlay>();
    AddNotice(root, overlay,
              {"Overlays/PurchaseFailedTitle", "warning", Theme::Red, "Overlays/PurchaseFailed", Theme::Red});
    return overlay;
}

PlayerInfoOverlay& BuildPlayerInfoOverlay(Node root) {
    PlayerInfoOverlay& overlay = *root.Add<PlayerInfoOverlay>();
    LayOutPlayerCard(root, overlay, "PlayerInfoOverlay", 920);
    return overlay;
}

UpgradesPlayerInfoOverlay& BuildUpgradesPlayerInfoOverlay(Node root) {
    UpgradesPlayerInfoOverlay& overlay = *root.Add<UpgradesPlayerInfoOverlay>();
    // The card is 1450 high against 920 for the plain one; the additional 530 make room for the
    // upgrades under the figure.
    const Node body = LayOutPlayerCard(root, overlay, "PlayerInfoUpgradesOverlay", 1450);
    const auto list = AddColumn(body, "Upgrades", 14).At(Anchor::Top, 0, -800).Add<UpgradeItemListElement>();
    // The list receives a template and no rows, since the upgrades to show are not known while the
    // layout is built.
    list->UpgradeItemElementTemplate = Template("UpgradeRow", BuildUpgradeRow);
    overlay.UpgradeItemsListElement = list;
    return overlay;
}

} // namespace Game

#include "content/ui/widgets/LevelBar.h"

#include "content/ui/theme/Widgets.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Vec2 TrackSize{640, 62};
constexpr float Rim = 9.0f;
constexpr float DiscSize = 122.0f;

/// The discs reach just over the fill's ends, so that every slice shows in full.
constexpr float DiscX = TrackSize.x / 2 + DiscSize / 2 - Rim - 6;

Built<Label> AddLevelDisc(Node parent, const std::string& name, Color color, float x) {
    AddDisc(parent, name + "Rim", Theme::Ink, DiscSize + 14).At(x, -3);
    const auto disc = AddDisc(parent, name + "Disc", color, DiscSize).At(x, 0);
    return AddLabel(disc, name, 68).Fill(Insets::All(12));
}

Built<Image> AddFill(Node track, std::string name) {
    const auto fill = AddBox(track, std::move(name), Theme::Green).Fill(Insets::All(Rim));
    fill->Fill = FillMode::LeftToRight;
    fill->SetFillAmount(0);
    return fill;
}

} // namespace

void LayOutLevelBar(Node root, LevelBarElement& bar) {
    const Node body = AddGroup(root.Size(TrackSize.x, DiscSize), "Bar");
    const auto track = AddBox(body, "Track", Theme::Ink).Size(TrackSize.x, TrackSize.y);
    AddBox(track, "Groove", Theme::Navy).Fill(Insets::All(Rim));
    const auto fill = AddFill(track, "Fill");

    bar.ParentObject = body;
    bar.FillImage = fill;
    // Below the fill's object, so that the marks, which are added after it, are drawn over both.
    bar.FillImageMask = AddFill(fill, "Kept").Fill();
    bar.SliceTemplate = Template("Slice", [](SceneObject& slice) {
        Node(slice).Size(8, TrackSize.y - 2 * Rim).Add<Image>()->SetTint(Theme::Ink);
    });
    AddBox(track, "Gloss", Theme::White.WithAlpha(0.18f)).AlongTop(14, Rim, Rim);

    bar.CurrentLevelText = AddLevelDisc(body, "CurrentLevel", Theme::Blue, -DiscX);
    bar.NextLevelText = AddLevelDisc(body, "NextLevel", Theme::Purple, DiscX);
    bar.RewardIcon = AddIcon(body, "gift", 84).At(DiscX + 62, 52).Turned(-14);
}

} // namespace Game

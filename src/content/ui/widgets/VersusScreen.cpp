/*
 * Builds the screen that leads into a match: two slanted team cards that meet in the middle, a
 * disc and the search notices over them, and quest lines along the bottom. One behaviour on the
 * screen receives the parts and animates them, while each card has a team element for its texts
 * and pictures. Later objects are drawn over earlier ones, so the order in which the builder adds
 * them matters. Two event subscriptions hide the disc when the closing animation begins and the
 * whole screen when the opening one completes.
 */
#include "content/ui/widgets/VersusScreen.h"

#include "content/ui/theme/Widgets.h"
#include "match/presentation/GameStartOpponentSearchAnimationBehaviour.h"
#include "screens/elements/TeamInfoContainerElement.h"
#include "screens/elements/quests/TaskProgressInfoElement.h"
#include "ui/elements/ActivationScaleExaggeratedAnimationBehaviour.h"
#include "ui/elements/ElementBehaviour.h"
#include "ui/elements/LoadingDotBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float Slant = 9.0f;     ///< Degrees.
// At 9 degrees the edge moves about 16 units for every 100 across, so 160 is enough for roughly
// 1000 units to either side of the middle.
constexpr float Overlap = 160.0f; ///< How far a card's rectangle reaches past the middle, to hold its slanted edge.
constexpr float KitSize = 400.0f;
constexpr float TextWidth = 500.0f;
constexpr Vec2 FlagSize{132, 99};

/// A window through which two items of the same kind roll downward; `add` makes one of them.
template <class T, class AddItem>
Built<SwapAnimationBehaviour<T>> AddRoller(Node parent, Vec2 size, AddItem add) {
    // The mask cuts off what lies outside the window. The second item waits one window height
    // above the first, so it is out of sight until the roll brings it in.
    const auto roller = AddGroup(parent, "Roller").Size(size.x, size.y).Add<Mask>().Add<SwapAnimationBehaviour<T>>();
    roller->PrimaryElement = add(roller);
    roller->SecondaryElement = add(roller).At(0, size.y);
    return roller;
}

/// The kit stands on one side, and the name with the flag, level and rank under it on the other.
TeamInfoContainerElement& AddTeamCard(Node screen, GameStartOpponentSearchAnimationBehaviour& versus, bool home) {
    const Built<Image> background = AddVersusCard(screen, home ? "HomeCard" : "AwayCard", home);
    // The helper returns the coloured background, so the card itself is reached as its parent.
    const Node card = *background.Object().Parent();
    TeamInfoContainerElement& team = *card.Add<TeamInfoContainerElement>();
    team.Container = card;
    team.BgImage = background;

    // Mirrors the away card. The offset is measured from the card's inner edge, which lies 160
    // past the middle: 160 + 450 puts the home team 450 above the middle, and 160 + 370 puts the
    // away team 370 below it.
    const float side = home ? 1.0f : -1.0f;
    const Node content = AddGroup(card, "Team")
                             .Size(1080, 460)
                             .At(home ? Anchor::Bottom : Anchor::Top, 0, side * (Overlap + (home ? 450 : 370)));
    AddRays(content, 900, Theme::White.WithAlpha(0.22f)).At(side * 270, 0);
    AddDisc(content, "Rim", Theme::Ink, KitSize + 50).At(side * 270, -6);
    AddDisc(content, "Plate", Theme::Paper, KitSize + 26).At(side * 270, 0);
    const auto kit = AddRoller<Image>(content, Vec2(KitSize * 0.82f), [](Node at) {
                         return AddPicture(at, "Kit", nullptr, Vec2(KitSize * 0.82f));
                     }).At(side * 270, 0);
    const auto name = AddRoller<Label>(content, {TextWidth, 130}, [](Node at) {
                          const auto label = AddLabel(at, "Name", Theme::TitleText).Size(TextWidth, 130);
                          label->Tags = false;
                          return label;
                      }).At(side * -245, 70);

    const auto details = AddRow(content, "Details", 24).At(side * -245, -60);
    const Node flagFrame = AddBox(details, "FlagFrame", Theme::White, 14).Size(FlagSize.x + 16, FlagSize.y + 16);
    const auto flag =
        AddRoller<Image>(flagFrame, FlagSize, [](Node at) { return AddPicture(at, "Flag", nullptr, FlagSize); });
    team.LevelText = Hug(AddLabel(details, "Level", Theme::NormalText), 220);
    team.RankText = AddAmount(content, "Rank", Theme::NormalText, "cup");
    // The label sits in a group with its cup, so the group is what gets moved and hidden; doing so
    // to the label alone would leave the cup behind.
    team.RankTextContainer = Node(*team.RankText->Owner().Parent()).At(side * -245, -175).Hidden();

    // The team element writes to the first item of each roller, which is the one in the window at
    // rest.
    team.TeamImage = kit->PrimaryElement;
    team.TeamNameText = name->PrimaryElement;
    team.FlagImage = flag->PrimaryElement;
    // The opponent is the one being searched for, so the away card's rollers go to the screen's
    // behaviour. The home card's are built the same way but are not handed over.
    if (!home) {
        versus.AwayTeamImageAnimation = kit;
        versus.AwayNameAnimation = name;
        versus.AwayFlagAnimation = flag;
    }
    return team;
}

/// Keeps the pictures below its object out of sight while none of the labels there shows.
class ShownWithItsLabels : public Component {
    // Runs late in the frame, so that labels switched by ordinary updates are already counted.
    void OnLateUpdate() override {
        for (Image* picture : Owner().GetAllInChildren<Image>())
            picture->SetEnabled(Owner().GetInChildren<Label>() != nullptr);
    }
};

/// A slanted band across the middle that pops in and out; hidden at first.
Built<ElementBehaviour> AddNotice(Node parent, std::string name, Color color) {
    const auto element = AddGroup(parent, std::move(name)).Add<ElementBehaviour>();
    // The band is hidden rather than the element around it, which stays active and can bring the
    // band back.
    const Node band = AddGroup(element, "Band").Size(900, 150).Turned(Slant).Hidden();
    AddBox(band, "Rim", Theme::Ink, 84).Fill({-10, -10, -10, -18});
    AddBox(band, "Face", color, 75);
    element->Container = band;
    element.Add<ActivationScaleExaggeratedAnimationBehaviour>()->AnimationTarget = band;
    return element;
}

void AddSearch(Node middle, GameStartOpponentSearchAnimationBehaviour& versus) {
    const auto finding = AddNotice(middle, "Finding", Theme::Navy);
    const auto words = AddRow(finding.Find("Band"), "Words", 14);
    AddIcon(words, "search", 80);
    Hug(AddLabel(words, "FindingOpponent", Theme::LargeText, "Match/FindingOpponent"), 640);
    // The dots have a label of their own with a fixed width and left alignment, so the words
    // beside them do not shift as the dots change.
    const auto dots = AlignLeft(AddLabel(words, "Dots", Theme::LargeText).Size(80, 80));
    dots.Add<LoadingDotBehaviour>()->DotText = dots;
    versus.FindingOpponentObje = finding;
    versus.FindingOpponentTextContainer = finding->Container;

    const auto found = AddNotice(middle, "Found", Theme::Green);
    AddLabel(found.Find("Band"), "OpponentFound", 72, "Match/OpponentFound").Size(800, 110);
    versus.FoundOpponentObje = found;

    // Quick at first, slowing down like a wheel of fortune.
    versus.IterationCount = 9;
    // Gives 0.5 at place 0, 0.75 at 0.5 and 1.5 at 1, so the end of that range weighs three times
    // as much as its start.
    versus.AnimationDurationCurve = [](float place) { return 0.5f + place * place; };
    versus.AnimationTotalDuration = 1.3f;
    versus.FinalStepDurationScaler = 2.0f;
}

} // namespace

Node AddQuestLines(Node screen) {
    constexpr float LineHeight = 96;
    constexpr int Lines = 3;
    // The height is 3 * 96 + 40 = 328. The column's inset of 20 at top and bottom takes the 40
    // back, which leaves 96 for each line.
    const Node view = AddGroup(screen, "Quests").AlongBottom(LineHeight * Lines + 40, 30, Theme::Margin);
    AddBox(view, "Plate", Theme::Glass, 36);
    const auto column = AddFixedColumn(view, "Lines", 0).Fill(Insets::All(20));
    for (int index = 0; index < Lines; ++index) {
        const Node line = AddGroup(column, "Quest" + std::to_string(index)).Flexible();
        TaskProgressInfoElement& info = *line.Add<TaskProgressInfoElement>();
        info.QuestIndex = index;
        info.QuestTypeImage = AddIcon(line, "quests", 70, Theme::Gold).At(Anchor::Left, 50, 0);
        // Pivoted at its left edge, so the text starts 110 units in, clear of the icon, which ends
        // at 85.
        info.QuestDescriptionText = AlignLeft(AddLabel(line, "Description", Theme::SmallText))
                                        .Size(640, 60)
                                        .Pivot({0, 0.5f})
                                        .At(Anchor::Left, 110, 0);
        info.QuestProgressAmountText =
            AlignRight(AddLabel(line, "Progress", Theme::SmallText)).Size(150, 60).At(Anchor::Right, -95, 0);
        info.CheckImage = AddIcon(line, "tick", 64, Theme::Green).At(Anchor::Right, -52, 0);
    }
    return view;
}

Built<Image> AddVersusCard(Node parent, std::string name, bool upper) {
    const Node card =
        upper ? AddGroup(parent, std::move(name)).Fill({0, 0, 0, -Overlap}, Anchor::Left, Anchor::TopRight)
              : AddGroup(parent, std::move(name)).Fill({0, -Overlap, 0, 0}, Anchor::BottomLeft, Anchor::Right);
    // The background turns about the middle of its inner edge. Moving that point back by the
    // overlap puts it on the screen's middle line for both cards, so their slanted edges meet
    // there.
    const Vec2 edge = upper ? Anchor::Bottom : Anchor::Top;
    // A box, not a cover: a finger put down while the cards show reaches the joystick below, and steers from kick-off.
    const auto background = AddBox(card, "Background", Theme::Blue)
                                .Size(2400, 1700)
                                .Pivot(edge)
                                .At(edge, 0, upper ? Overlap : -Overlap)
                                .Turned(Slant);
    // A child of the background, so it follows the slant without being turned itself.
    AddBox(background, "Edge", Theme::White).Size(2400, 20).At(edge);
    return background;
}

// Returns the label, not the disc; a caller that needs the disc takes the label's parent.
Built<Label> AddVersusDisc(Node parent, std::string name, std::string term) {
    const Node disc = AddGroup(parent, name + "Disc").Size(290, 290);
    AddDisc(disc, "Rim", Theme::Ink, 290).At(0, -8);
    AddDisc(disc, "Face", Theme::Gold, 270);
    return AddLabel(disc, std::move(name), Theme::HugeText, std::move(term)).Size(230, 190);
}

Built<GameStartAnimationBehaviour> AddVersusScreen(Node parent) {
    const Node screen = AddGroup(parent, "Versus").Hidden();
    auto& versus = *screen.Add<GameStartOpponentSearchAnimationBehaviour>();
    // The home card, the shade and the away card have to be added in this order for the shade to
    // fall between them.
    versus.HomeTeamElement = &AddTeamCard(screen, versus, true);
    // Over the player's card only, which leaves the light on the opponent's.
    versus.BlackenBgImage = AddBox(screen, "Blacken", Theme::Ink.WithAlpha(0.3f));
    versus.BlackenBgImage->SetEnabled(false);
    versus.AwayTeamElement = &AddTeamCard(screen, versus, false);

    const Node middle = AddGroup(screen, "Middle");
    versus.VersusContainer = middle;
    versus.VersusText = AddVersusDisc(middle, "Vs", "Match/Versus");
    SceneObject& disc = *versus.VersusText->Owner().Parent();
    // Shares the disc with the versus text, so hiding the disc hides both.
    versus.CountDownText = AddLabel(disc, "Countdown", 190).Size(230, 230);
    AddSearch(middle, versus);
    // The disc waits until the search is over, and then shows only with something on it.
    versus.CloseAnimationBegin.Subscribe([&disc] { disc.SetActive(false); });
    disc.Add<ShownWithItsLabels>();

    versus.QuestView = AddQuestLines(screen);

    // Binds the scene object itself and not the local node, which is gone by the time the event
    // fires.
    versus.OpenAnimationComplete.Subscribe([&screen = screen.Object()] { screen.SetActive(false); });
    return {screen.Object(), versus};
}

} // namespace Game

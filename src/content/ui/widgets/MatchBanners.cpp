/*
 * Builds the two hidden match banners, each a group that carries its own animation behaviour and
 * is handed the objects that behaviour works on. One helper makes the text of both, and the goal
 * banner also gets a confetti cannon at either side.
 */
#include "content/ui/widgets/MatchBanners.h"

#include "content/effects/Effects.h"
#include "content/ui/theme/Widgets.h"
#include "engine/render/ParticleSystem.h"

namespace Game {
using namespace Engine;

namespace {

Built<Label> AddShout(Node banner, std::string name, int size, std::string term) {
    const auto text =
        AddLabel(banner, std::move(name), size, std::move(term)).Size(940, 340).At(Anchor::Top, 0, -430).Turned(6);
    // At zero scale the text stays out of sight even once the banner is shown, until something
    // scales it up.
    text.Object().SetLocalScale({});
    return text;
}

} // namespace

Built<GoalAnimBehaviour> AddGoalBanner(Node parent) {
    const auto banner = AddGroup(parent, "Goal").Hidden().Add<GoalAnimBehaviour>();
    for (const Vec2& corner : {Anchor::Left, Anchor::Right}) {
        // A point without size; the opposite angles make the two cannons mirror each other.
        const Node cannon =
            AddGroup(banner, "Cannon").Size(0, 0).At(corner, 0, -400).Turned(corner == Anchor::Left ? -24.0f : 24.0f);
        banner->Confetties.emplace_back(&Effects::AddConfetti(cannon.Object()));
    }
    banner->GoalText = AddShout(banner, "GoalText", 270, "InGameTextsFetch/GoalText");
    return banner;
}

Built<TimeUpAnimBehaviour> AddTimeUpBanner(Node parent) {
    const auto banner = AddGroup(parent, "TimesUp").Hidden().Add<TimeUpAnimBehaviour>();
    banner->TimesUpText = AddShout(banner, "TimesUpText", 180, "Match/TimesUp");
    return banner;
}

} // namespace Game

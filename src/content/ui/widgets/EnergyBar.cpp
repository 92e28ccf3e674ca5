/*
 * Builds the energy bar: a pill with an energy icon, a fill track with a number, and a plus button
 * that calls the behaviour's OnClick. The behaviour sits on the outer group and everything visible
 * on an inner one, so the contents can be animated without moving the bar.
 */
#include "content/ui/widgets/EnergyBar.h"

#include "content/ui/theme/Buttons.h"

namespace Game {
using namespace Engine;

Built<EnergyBarElementBehaviour> AddEnergyBar(Node parent) {
    const auto bar = AddGroup(parent, "EnergyBar").Add<EnergyBarElementBehaviour>();
    const Node pulse = AddGroup(bar, "Pulse");
    bar->Container = pulse;

    // Inset by 20 on both sides, so the icon and the plus button stick out over its ends.
    AddBox(pulse, "Pill", Theme::Glass, 42).Fill({.Left = 20, .Right = 20});
    const auto track = AddBar(pulse, "Track", {146, 40}, Theme::Gold).At(Anchor::Left, 136, 0);
    bar->FillImage = track;
    // AddBar hands back the fill, while the Image behind it is on the track's own object.
    bar->FillBackgroundImage = &track.Object().Require<Image>();
    bar->EnergyText = AddLabel(track, "EnergyText", 32).Size(146, 40);
    AddIcon(pulse, "energy", 96, Theme::Gold).At(Anchor::Left, 34, 0);

    const auto plus = AddButton(pulse, "AddEnergy", {.Color = Theme::Green, .Size = {60, 60}, .Icon = "plus"})
                          .At(Anchor::Right, -32, 0);
    bar->Button = plus;
    OnClick(plus, *bar, &EnergyBarElementBehaviour::OnClick);
    return bar;
}

} // namespace Game

/*
 * Builds the buttons that offer a rewarded video. Both public functions go through one template,
 * which forces colour and icon, attaches the click-handling component and stores the ad source;
 * the countdown variant then rebuilds the icon around a ring.
 */
#include "content/ui/widgets/VideoButton.h"

#include "content/ui/theme/Widgets.h"

namespace Game {
using namespace Engine;

namespace {

// `T` must offer `OnClicked`, `NoInternetIcon` and `RewardedVideoSource`, as all three are used
// here.
template <class T>
Built<T> AddVideoButton(Node parent, std::string name, ButtonStyle style, std::string source) {
    style.Color = Theme::Orange;
    style.Icon = "video";
    const auto element = AddButton(parent, std::move(name), style);
    const auto button = element.Add<T>();
    element->CustomAction.Subscribe(&*button, &T::OnClicked);
    button->NoInternetIcon = AddIcon(element, "no-wifi", 72, Theme::Red).At(Anchor::TopRight, -20, -20).Hidden();
    button->RewardedVideoSource = std::move(source);
    return button;
}

} // namespace

Built<RewardedButtonWithFillElement> AddCountdownVideoButton(Node parent, std::string name, ButtonStyle style,
                                                             std::string source, float seconds) {
    const auto button =
        AddVideoButton<RewardedButtonWithFillElement>(parent, std::move(name), std::move(style), std::move(source));
    button->CountdownEnabled = seconds > 0;
    button->DefaultValue = seconds;

    const auto icon = button.Find<Image>("Icon");
    const float ringSize = icon.Area().Width() * 1.3f;
    const auto ring = AddPicture(icon, "Countdown", Theme::Icon("ring"), Vec2(ringSize));
    ring->Fill = FillMode::Clockwise;
    button->CountDownFillImage = ring;
    // With zero or negative seconds the component still has its ring image, only hidden, and the
    // icon stays as it was.
    if (!button->CountdownEnabled) {
        ring.Hidden();
        return button;
    }
    // The icon's own image gives way to a smaller copy inside the ring. For an icon 100 wide the
    // ring is 130, the copy 67.6, and the content spacing grows by 13.
    icon->SetEnabled(false);
    AddPicture(icon, "Video", icon->Picture(), Vec2(ringSize * 0.52f));
    button.Find<LayoutGroup>("Content")->Spacing += ringSize * 0.1f;
    return button;
}

Built<EnergyRewardButtonElement> AddEnergyVideoButton(Node parent, std::string name, ButtonStyle style) {
    return AddVideoButton<EnergyRewardButtonElement>(parent, std::move(name), std::move(style), "Energy");
}

} // namespace Game

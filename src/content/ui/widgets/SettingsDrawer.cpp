/*
 * Builds the settings button and a masked drawer beside it, and gives the settings element what it
 * needs to slide them: the items with their open positions, the shut position and the opened
 * width. Everything is laid out in the shut state. The sound button carries its own switch
 * component, while the vibration button's icon and sprites go to the settings element.
 */
#include "content/ui/widgets/SettingsDrawer.h"

#include "content/ui/theme/Buttons.h"
#include "ui/settings/SettingsElement.h"
#include "ui/settings/SoundEnablerButton.h"

namespace Game {
using namespace Engine;

namespace {

// The shut position follows from the width: -104 / 2 - 4 = -56, which puts an item's right edge 4
// units beyond the drawer's left one.
constexpr Vec2 ItemSize{104, 108};
constexpr float FirstItemX = 198.0f;
constexpr float ItemPitch = 116.0f;
constexpr float DrawerHeight = 144.0f;

/// Where the shut drawer keeps its items: beyond its masked left edge.
constexpr float ShutX = -ItemSize.x / 2 - 4;

} // namespace

void AddSettingsDrawer(Node parent) {
    const auto settings = AddGroup(parent, "SettingsDrawer").Size(0, 0).Add<SettingsElement>();
    settings.At(Anchor::TopLeft, Theme::Margin + IconButtonSize.x / 2, Theme::TopBarY);
    // With no width the mask shows nothing, and the left pivot makes the drawer grow to the right.
    const auto drawer =
        AddGroup(settings, "Drawer").Pivot(Anchor::Left).Size(0, DrawerHeight).At(-DrawerHeight / 2, 0).Add<Mask>();
    AddBox(drawer, "Tray", Theme::Ink, 44)->CatchesPointer = true;

    const auto addItem = [&](const char* name, Color color, const char* icon) {
        const auto button = AddPlainButton(drawer, name, {.Color = color, .Size = ItemSize, .Icon = icon});
        // Counted before the item is pushed, so the four items open at 198, 314, 430 and 546.
        const float openX = FirstItemX + ItemPitch * static_cast<float>(settings->Items.size());
        settings->Items.push_back({button.At(Anchor::Left, ShutX, 0), openX});
        return button;
    };
    const auto sound = addItem("Sound", Theme::Blue, "sound-on");
    const auto vibration = addItem("Vibration", Theme::Blue, "vibration-on");
    settings->LanguageButton = addItem("Language", Theme::Purple, "language");
    settings->RestoreButton = addItem("Restore", Theme::Orange, "restore");
    // Added after the drawer, so that it is drawn over the drawer's left end.
    settings->SettingsButton =
        AddPlainButton(settings, "Settings", {.Color = Theme::Navy, .Size = IconButtonSize, .Icon = "gear"});

    settings->Drawer = drawer;
    settings->OffPosX = ShutX;
    // Needs the finished list: the last item's 546 plus half the drawer's height, 72, gives 618.
    settings->OpenedWidth = settings->Items.back().OnPosX + DrawerHeight / 2;

    settings->VibrationButton = vibration;
    settings->VibrationImage = vibration.Find("Icon");
    settings->VibrationOnSprite = Theme::Icon("vibration-on");
    settings->VibrationOffSprite = Theme::Icon("vibration-off");

    settings->SoundButton = sound;
    const auto soundSwitch = sound.Add<SoundEnablerButton>();
    soundSwitch->Button = sound;
    soundSwitch->Icon = sound.Find("Icon");
    soundSwitch->OnSprite = Theme::Icon("sound-on");
    soundSwitch->OffSprite = Theme::Icon("sound-off");
    // The switch gives its icon the native size.
    soundSwitch->Icon->Owner().SetLocalScale(
        Vec3(soundSwitch->Icon->Area().Width() / soundSwitch->Icon->NativeSize().x));
}

} // namespace Game

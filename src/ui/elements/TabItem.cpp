/*
 * Gives a tab its active or passive look, part by part. The flags choose which parts change, and a
 * part whose flag is off is not touched, so its reference is not needed.
 */
#include "ui/elements/TabItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"

namespace Orvanta {
using namespace Engine;

namespace {

void Restyle(Image& image, TabItem::TransitionOptions options, const SpritePtr& sprite, Color color) {
    if (options == TabItem::TransitionOptions::SpriteSwap)
        image.SetPicture(sprite);
    else
        image.SetTint(color);
}

} // namespace

Toggle& TabItem::Toggle() const {
    // Inside the class, plain `Toggle` names this method, so the type needs its namespace.
    return Owner().Require<Engine::Toggle>();
}

void TabItem::ChangeState(bool isActive) {
    const Look& look = isActive ? Active : Passive;
    // The selected tab takes no clicks, so the player cannot switch it off by pressing it again.
    Toggle().SetInteractable(!isActive);
    if (HasTabBGImage)
        Restyle(*BackgroundImage, BackgroundOptions, look.Background, look.BackgroundColor);
    if (HasTabIconImage)
        Restyle(*TabIconImage, IconOptions, look.Icon, look.IconColor);
    if (HasTabText) {
        TabText->SetFontSize(look.FontSize);
        TabText->SetTint(look.FontColor);
    }
    if (HasChangeTabSize)
        Owner().Require<LayoutItem>().MinSize = look.MinSize;
}

} // namespace Orvanta

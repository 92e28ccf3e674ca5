/*
 * Reads the two season flags only on enabling, so a flag that changes later takes effect at the
 * next enabling; the three conditions exclude each other.
 */
#include "ui/elements/ThemeEnabler.h"

#include "data/GameConfig.h"
#include "engine/scene/SceneObject.h"

namespace Game {
using namespace Engine;

void ThemeEnabler::OnEnable() {
    const bool winter = GameConfig::Instance().ChristmasThemeActive.Value();
    const bool halloween = GameConfig::Instance().HalloweenThemeActive.Value();
    if (NewYearTransform)
        NewYearTransform->SetActive(winter);
    if (HalloweenTransform)
        HalloweenTransform->SetActive(halloween && !winter);
    if (OriginalTransform)
        OriginalTransform->SetActive(!halloween && !winter);
}

} // namespace Game

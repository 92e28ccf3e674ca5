#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// Sprites for the interface. Each is made once, and painted only when it is drawn, at the size it has on the screen.
namespace Sprites {

/// A square SVG file of the assets, such as "icons/coin.svg", whose native size is 100 units.
SpritePtr Svg(std::string_view asset);

/// A white rectangle of any size with corners of that radius, which shrink where they would not fit.
SpritePtr Rounded(float radius);

/// The edge of such a rectangle, `width` units thick.
SpritePtr RoundedOutline(float radius, float width);

struct Named {
    std::string Name;
    SpritePtr Picture;
};

/// The sprites that have been put into a named folder, such as "UI/Languages"; none for an unknown one.
const std::vector<Named>& Folder(std::string_view folder);
void SetFolder(std::string_view folder, std::vector<Named> sprites);

} // namespace Sprites
} // namespace Engine

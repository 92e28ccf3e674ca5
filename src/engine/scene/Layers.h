#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

/// Layers sort objects for collisions, casts and cameras. Layer 0 is "Default"; another name gets the next free
/// number when it is first used.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr LayerMask All = ~LayerMask{0};

int Named(std::string_view name);
constexpr LayerMask Bit(int layer) {
    return LayerMask{1} << layer;
}
LayerMask Mask(std::initializer_list<std::string_view> names);

} // namespace Layers
} // namespace Engine

/*
 * Numbers layer names in order of first use.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Layers {
namespace {

struct Table {
    std::vector<std::string> Names{"Default"};
};

} // namespace

int Named(std::string_view name) {
    std::vector<std::string>& names = Global<Table>().Names;
    // An unknown name yields the table's size, which is the number it then gets: 1 while only
    // "Default" is there. With all 32 taken it yields 32 and throws.
    const int layer = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    if (layer == Count)
        throw std::length_error("No layer is left for " + std::string(name));
    if (layer == std::ssize(names))
        names.emplace_back(name);
    return layer;
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // Names not seen before are registered here too.
    for (const std::string_view name : names)
        mask |= Bit(Named(name));
    return mask;
}

} // namespace Engine::Layers

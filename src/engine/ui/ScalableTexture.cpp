#include "engine/ui/ScalableTexture.h"

#include "engine/ui/Ui.h"

namespace Engine {
namespace {

constexpr int LargestSide = 1024;

/// More sizes than one screen shows at once; dragging the window's edge would otherwise pile them up.
constexpr size_t MostSizes = 24;

} // namespace

ScalableTexture::ScalableTexture(int side, const Filler& paint)
    : Texture(side, side, paint, {.Mipmaps = true}), _paint(paint) {}

const std::shared_ptr<Texture>& ScalableTexture::At(int side) {
    side = std::clamp(side, 2, LargestSide);
    if (const auto known = _sizes.find(side); known != _sizes.end())
        return known->second;
    if (_sizes.size() >= MostSizes)
        _sizes.clear();
    ++Ui::Work().PicturesPainted;
    return _sizes[side] = std::make_shared<Texture>(side, side, _paint);
}

} // namespace Engine

#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprites.h"

namespace Engine {

/// Which way an image's fill amount uncovers it.
enum class FillMode { None, LeftToRight, BottomToTop, Clockwise };

/// A tinted sprite, sliced when the sprite has borders; without a sprite, a plain rectangle.
class Image : public Graphic {
public:
    FillMode Fill = FillMode::None;
    bool PreserveAspect = false;

    const SpritePtr& Picture() const { return _picture; }
    void SetPicture(SpritePtr picture) { _picture = std::move(picture); }

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// The sprite's own size in layout units; zero without one.
    Vec2 NativeSize() const;
    void SetNativeSize();

    void Draw(DrawList2D& list, float opacity) override;

private:
    SpritePtr _picture;
    float _fillAmount = 1.0f;
};

} // namespace Engine

#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {

class AnchoredRect;
class CanvasGroup;
class Graphic;
class Image;

/// Tweens of the interface. The target of those that move or size a rectangle is its object, as with `Tween::Scale`;
/// that of the others is the component.
namespace UiTween {

Tween AnchoredMove(AnchoredRect& rect, Vec2 position, float seconds);
Tween AnchoredMoveY(AnchoredRect& rect, float y, float seconds);
Tween LocalMoveX(SceneObject& object, float x, float seconds);
Tween Resize(AnchoredRect& rect, Vec2 sizeDelta, float seconds);
Tween Tint(Graphic& graphic, Color tint, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);

} // namespace UiTween
} // namespace Engine

/*
 * Maps linear progress onto an easing curve with glm's easing functions. Both ends are settled
 * before the switch, so glm, whose functions assert a range of 0 to 1, sees only values strictly
 * between them.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

float Evaluate(Ease ease, float t) {
    // Negated so that NaN gives 0 too; `t <= 0` would let it through to the curves.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    // Leaves the switch for `return t`, as a value outside the enum does.
    case Ease::Linear: break;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::OutExpo: return glm::exponentialEaseOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}

} // namespace Engine

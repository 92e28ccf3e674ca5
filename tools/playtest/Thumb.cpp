#include "playtest/Thumb.h"

#include "characters/input/DragHandler.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr Vec2 RestingPlace{0.5f, 0.68f}; ///< As shares of the screen, from the top left.
constexpr float DragInches = 0.4f;

} // namespace

void Thumb::Steer(Vec3 direction) {
    const Vec2 origin = Vec2(Screen::Size()) * RestingPlace;
    if (!std::exchange(_down, true)) {
        Input::FeedPointerDown(origin);
        return;
    }
    const float yaw = Math::EulerAngles(Game::DragHandler::Instance()->MainCamera->Owner().Rotation()).y;
    const Vec3 seen = Math::AngleAxis(-yaw, Math::Up) * Math::Normalized(Math::Flat(direction));

    // No real thumb is quite still, and only one that moves sends drag steps.
    _trembled = !_trembled;
    const float length = DragInches * Screen::Dpi() + (_trembled ? 1.0f : 0.0f);
    Input::FeedPointerMove(origin + Vec2(seen.x, -seen.z) * length);
}

void Thumb::Lift() {
    if (std::exchange(_down, false))
        Input::FeedPointerUp();
}

} // namespace Playtest

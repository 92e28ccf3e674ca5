#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Engine {
struct Material;
class MeshRenderer;
} // namespace Engine

namespace Game {

/// Fades the solid piece of the stadium on its object while it stands between the game's camera and the feet of whom
/// the camera follows, or the ball that it keeps in view, as an end board does when play comes to it from the camera's
/// side: play there is seen through it.
class OccluderFade : public Engine::Component {
public:
    /// Whether the piece, as it is drawn now, hides `point` from `eye`: it does while it is at least half solid and the
    /// line between them passes through it.
    bool Hides(Engine::Vec3 eye, Engine::Vec3 point) const;

    float Opacity() const { return _opacity; }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    bool InTheWay() const;

    Engine::Ref<Engine::MeshRenderer> _renderer;
    std::optional<Engine::Bounds> _box; ///< Where the piece stands in the world this frame.
    std::shared_ptr<Engine::Material> _solid;
    std::shared_ptr<Engine::Material> _faded; ///< Its own copy, whose opacity it sets.
    float _opacity = 1.0f;
};

} // namespace Game

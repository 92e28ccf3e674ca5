/*
 * Works out what a camera sees and how points map onto its picture. `PictureSize` picks the target
 * or the screen, and the aspect, the fitted angle and the projections all follow from it.
 * `Collect` takes one viewpoint and hands it to each renderer on a visible layer.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SunLight.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = LiveList<Camera>::All();
    // Searches from the back, because the list runs in order of enabling.
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return !camera->Target; });
    return found == cameras.rend() ? nullptr : *found;
}

float Camera::Aspect() const {
    const Vec2 size = PictureSize();
    return size.x / size.y;
}

float Camera::FittedFieldOfView(float fieldOfView) const {
    if (Aspect() >= NarrowestAspect)
        return fieldOfView;
    // Widens the angle until the width matches that at `NarrowestAspect`. With 60 degrees, a
    // narrowest aspect of 1.5 and an actual one of 0.75, the half height grows from 0.577 to
    // 1.155, which is about 98 degrees.
    const float halfHeight = std::tan(fieldOfView * Math::DegToRad / 2.0f) * NarrowestAspect / Aspect();
    return 2.0f * std::atan(halfHeight) * Math::RadToDeg;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = CurrentViewpoint().WorldToClip(Aspect()) * Vec4(point, 1.0f);
    // A `w` of 0 cannot be divided by and yields the picture's centre, (400, 300) on 800 by 600.
    // Behind the camera the negative `w` mirrors x and y, so callers need to look at z.
    const Vec2 fromCenter = clip.w == 0.0f ? Vec2() : Vec2(clip) / clip.w;
    return {(fromCenter + 1.0f) / 2.0f * PictureSize(), clip.w};
}

bool Camera::Shows(Vec3 point) const {
    const Vec4 clip = CurrentViewpoint().WorldToClip(Aspect()) * Vec4(point, 1.0f);
    // Comparing with `w` avoids the division. Depth limits are not tested, so a point beyond the
    // far plane can still count as shown.
    return clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

Viewpoint Camera::CurrentViewpoint() const {
    Viewpoint viewpoint{.Position = Owner().Position(),
                        .Rotation = Owner().Rotation(),
                        .FieldOfView = FittedFieldOfView(FieldOfView),
                        .Sky = Target ? nullptr : Graphics::Sky(),
                        .Background = Background,
                        .Source = this};
    if (const SunLight* sun = LiveList<SunLight>::Latest()) {
        viewpoint.SunDirection = sun->Owner().Forward();
        // A sun that shines level or upwards casts no shadows.
        viewpoint.Shadows = sun->CastsShadows && viewpoint.SunDirection.y < 0.0f;
    }
    return viewpoint;
}

void Camera::Collect(RenderQueue& queue) const {
    const Viewpoint viewpoint = CurrentViewpoint();
    for (const Renderer* renderer : LiveList<Renderer>::All()) {
        if (VisibleLayers & Layers::Bit(renderer->Owner().Layer()))
            renderer->Submit(queue, viewpoint);
    }
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Remove(*this);
}

Vec2 Camera::PictureSize() const {
    return Target ? Vec2(Target->Width(), Target->Height()) : Vec2(Screen::Size());
}

} // namespace Engine

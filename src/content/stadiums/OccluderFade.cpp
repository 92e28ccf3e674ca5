#include "content/stadiums/OccluderFade.h"

#include "characters/PlayerBodyBehaviour.h"
#include "content/characters/CharacterRig.h"
#include "content/pitch/PlayingArea.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "match/cameras/CameraController.h"

#include <array>
#include <vector>

namespace Game {

using namespace Engine;

namespace {

/// Faded, the piece still shows where it stands.
constexpr float FadedOpacity = 0.3f;
constexpr float FadeSeconds = 0.15f;
/// The piece fades once play comes this much nearer to the camera across the ground than it is, in units of the
/// world, so that it has faded by the time play is behind it: a sprinting character covers about as much while it
/// fades.
constexpr float Anticipation = 1.5f;
/// Of a figure's height: its knees, above which a board no longer hides what the feet do.
constexpr float KneeShare = 0.3f;
/// Above the grass, where a figure's ring lies.
constexpr float GroundLift = 0.05f;
constexpr int RingPoints = 8;
constexpr float BoardSlack = 0.05f;

/// What the live camera keeps in view: whom it follows, and the ball or the group that it frames.
std::vector<const SceneObject*> Subjects(const VirtualCamera& live) {
    std::vector<const SceneObject*> subjects;
    if (live.Follow)
        subjects.push_back(live.Follow.Get());
    if (live.Confiner && live.Confiner->Also)
        subjects.push_back(live.Confiner->Also.Get());
    if (live.Framing && live.Framing->Group) {
        for (const TargetGroup::Member& member : live.Framing->Group->Members) {
            if (member.Counts())
                subjects.push_back(member.Target.Get());
        }
    }
    return subjects;
}

/// Held across the ground within the playing surface, where there is one, short of the boards' faces.
Vec3 OnSurface(Vec3 point, const std::optional<Rect>& area) {
    if (!area)
        return point;
    const Vec2 within = glm::clamp(Vec2(point.x, point.z), area->Min + BoardSlack, area->Max - BoardSlack);
    return {within.x, point.y, within.y};
}

/// Where a subject plays: the ball and the ground under it, or a figure's feet, knees and the ring about it as far as
/// it lies on the playing surface; beyond that, the boards hide it as they should.
std::vector<Vec3> PlayPoints(const SceneObject& subject, const std::optional<Rect>& area) {
    const Vec3 at = subject.Position();
    std::vector<Vec3> points = {at, {at.x, GroundLift, at.z}};
    if (!subject.GetInChildren<PlayerBodyBehaviour>())
        return points;
    const float scale = subject.WorldScale().y;
    points.push_back(at + Math::Up * (KneeShare * CharacterRig::Height * scale));
    for (int point = 0; point < RingPoints; ++point) {
        const float angle = 2.0f * Math::Pi * static_cast<float>(point) / RingPoints;
        const Vec3 across(std::cos(angle), 0.0f, std::sin(angle));
        points.push_back(OnSurface(Vec3(at.x, GroundLift, at.z) + across * (CharacterRig::FigureRadius * scale), area));
    }
    return points;
}

} // namespace

bool OccluderFade::Hides(Vec3 eye, Vec3 point) const {
    return _box && _opacity >= 0.5f && _box->Crosses(eye, point);
}

void OccluderFade::OnCreate() {
    _renderer = &Owner().Require<MeshRenderer>();
    _solid = _renderer->Surface;
    _faded = std::make_shared<Material>(*_solid);
    _faded->Blend = Blending::Alpha;
    _faded->BothSides = false;
    _box = _renderer->WorldBounds();
}

void OccluderFade::OnLateUpdate() {
    // The stadium shrinks in overtime.
    _box = _renderer->WorldBounds();
    const float goal = InTheWay() ? FadedOpacity : 1.0f;
    const float step = Time::UnscaledDeltaTime() * (1.0f - FadedOpacity) / FadeSeconds;
    _opacity = goal < _opacity ? std::max(goal, _opacity - step) : std::min(goal, _opacity + step);
    if (_opacity >= 1.0f) {
        _renderer->Surface = _solid;
    } else {
        _faded->Tint.A = _solid->Tint.A * _opacity;
        _renderer->Surface = _faded;
    }
}

bool OccluderFade::InTheWay() const {
    const Ref<CameraController> cameras = CameraController::TryInstance();
    const VirtualCamera* live = CameraRig::Live();
    if (!cameras || !live || !_box)
        return false;
    const Vec3 eye = cameras->GameCamera().Owner().Position();
    const std::optional<Rect> area = PlayingArea();
    for (const SceneObject* subject : Subjects(*live)) {
        for (const Vec3& point : PlayPoints(*subject, area)) {
            const Vec3 soon = OnSurface(point + Math::Normalized(Math::Flat(eye - point)) * Anticipation, area);
            if (_box->Crosses(eye, point) || _box->Crosses(eye, soon))
                return true;
        }
    }
    return false;
}

} // namespace Game

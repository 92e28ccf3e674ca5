/*
 * Bakes a JSON clip into a table of evenly spaced poses, so that playing it costs a lookup and a
 * blend. The constructor reads one curve for each bone and channel, extends the curves of a loop
 * past both ends, and evaluates them at every frame. `Sample` reads nothing but that table. A
 * bone's index in the list given to the constructor is also its index in every frame, so the
 * indexes and the pose given to `Sample` must follow the same order.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Assets.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float FramesPerSecond = 60.0f;
constexpr std::string_view Left = "Left";
constexpr std::string_view Right = "Right";

struct Key {
    float Time;
    Vec3 Value;
};
using Curve = std::vector<Key>;

// "LeftArm" becomes "RightArm" and the reverse. A bone with neither prefix, such as "Hips", is its
// own twin, so a mirrored key moves it by its own reflected value.
std::string Twin(const std::string& bone) {
    if (bone.starts_with(Left))
        return std::string(Right) + bone.substr(Left.size());
    return bone.starts_with(Right) ? std::string(Left) + bone.substr(Right.size()) : bone;
}

/// One curve for each bone. `reflection` is what a mirror multiplies the channel's values by.
std::vector<Curve> ReadCurves(const Json& clip, std::string_view channel, Vec3 reflection,
                              std::span<const std::string> bones) {
    std::vector<Curve> curves(bones.size());
    const auto add = [&](const std::string& bone, float time, Vec3 value) {
        const auto place = std::ranges::find(bones, bone);
        if (place == bones.end())
            throw std::invalid_argument("A clip moves the unknown bone " + bone);
        // Keys stay in the order of the JSON, and `Evaluate` searches them by time, so a clip has
        // to list them with rising times.
        curves[place - bones.begin()].push_back({time, value});
    };

    const bool symmetric = clip["symmetric"].AsBool().value_or(false);
    for (const Json& key : clip["keys"].Items()) {
        const float time = Required(key, "time", &Json::AsFloat);
        const std::optional<int> mirror = key["mirror"].AsInt();
        // A mirrored key takes its entries from the key it names, but keeps its own time.
        for (const auto& [bone, entry] : (mirror ? clip["keys"][*mirror] : key)[channel].Members()) {
            const Vec3 value = Expected(entry.AsVec3(), bone);
            if (!mirror)
                add(bone, time, value);
            if (mirror || (symmetric && bone.starts_with(Left)))
                add(Twin(bone), time, value * reflection);
        }
    }
    return curves;
}

/// Repeats the keys before and after the clip, so that the curve runs smoothly over the seam.
void CloseLoop(Curve& curve, float length) {
    // The keys are moved out first, as the loop below refills the same vector. A curve without
    // keys stays empty, so its bone still rests.
    const Curve keys = std::exchange(curve, {});
    // Rising shifts keep the times sorted. With a length of 0.5, keys at 0 and 0.25 also land at
    // -0.5, -0.25, 0.5, 0.75, 1 and 1.25, so the key at 0 has a neighbour on both sides for its
    // tangent.
    for (const float shift : {-length, 0.0f, length, 2.0f * length}) {
        for (const Key& key : keys)
            curve.push_back({key.Time + shift, key.Value});
    }
}

/// Flat at the ends and at turning points, so that the curve never overshoots a key.
Vec3 Tangent(const Curve& curve, std::size_t index) {
    if (index == 0 || index + 1 == curve.size())
        return {};
    const auto slope = [&](std::size_t from) {
        return (curve[from + 1].Value - curve[from].Value) / (curve[from + 1].Time - curve[from].Time);
    };
    const Vec3 before = slope(index - 1);
    const Vec3 after = slope(index);
    Vec3 tangent;
    for (int axis = 0; axis < 3; ++axis) {
        // The harmonic mean leans to the gentler slope: 1 and 3 give 1.5. Slopes of the same sign
        // also cannot add up to 0 in the divisor.
        if (before[axis] * after[axis] > 0.0f)
            tangent[axis] = 2.0f * before[axis] * after[axis] / (before[axis] + after[axis]);
    }
    return tangent;
}

Vec3 Evaluate(const Curve& curve, float time, Vec3 rest) {
    if (curve.empty())
        return rest;
    // Finds the first key later than `time`, so the span below is above 0. Outside the keys the
    // nearest one holds.
    const std::size_t next = std::ranges::upper_bound(curve, time, {}, &Key::Time) - curve.begin();
    if (next == 0 || next == curve.size())
        return next == 0 ? curve.front().Value : curve.back().Value;

    const Key& from = curve[next - 1];
    const Key& to = curve[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float u = 1.0f - t;
    // A cubic Hermite curve. Between values 0 and 1, one second apart, t = 0.25 gives 0.156 with
    // flat tangents, and exactly 0.25 with tangents of 1.
    return Math::Lerp(from.Value, to.Value, t * t * (3.0f - 2.0f * t)) +
           (Tangent(curve, next - 1) * u - Tangent(curve, next) * t) * (span * t * u);
}

} // namespace

void BonePose::BlendTo(const BonePose& other, float share) {
    Offset += (other.Offset - Offset) * share;
    Scale += (other.Scale - Scale) * share;
    // A quaternion and its negative are the same rotation. Flipping the sign when the two point
    // apart avoids the long way round.
    const float shorterWay = glm::dot(Rotation, other.Rotation) < 0.0f ? -share : share;
    Rotation = glm::normalize(Rotation * (1.0f - share) + other.Rotation * shorterWay);
}

AnimationClip::AnimationClip(const Json& description, std::span<const std::string> bones)
    : _length(description["length"].AsFloat().value_or(0.0f)), _loops(description["loops"].AsBool().value_or(false)) {
    if (_length <= 0.0f)
        throw std::invalid_argument("A clip needs a length");
    for (const auto& [name, time] : description["events"].Members())
        _events.push_back({Expected(time.AsFloat(), name), name});
    std::ranges::stable_sort(_events, {}, &TimedEvent::Time);

    // Mirroring flips sideways moves and the turns about Y and Z: a turn of (40, 10, 0) becomes
    // (40, -10, 0).
    std::vector<Curve> moves = ReadCurves(description, "move", {-1, 1, 1}, bones);
    std::vector<Curve> turns = ReadCurves(description, "turn", {1, -1, -1}, bones);
    std::vector<Curve> scales = ReadCurves(description, "scale", {1, 1, 1}, bones);
    // Rounding up gives at least one step, hence the two frames that `Sample` needs. A clip of
    // 0.51 s gets 31 steps, slightly shorter than 1/60 s, so that the last frame falls on its end.
    const int steps = Math::CeilToInt(_length * FramesPerSecond);
    _frames.resize(steps + 1);
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        if (_loops) {
            for (Curve* curve : {&moves[bone], &turns[bone], &scales[bone]})
                CloseLoop(*curve, _length);
        }
        for (int step = 0; step <= steps; ++step) {
            const float time = _length * step / steps;
            // Angles are eased before they become a quaternion, so a turn keyed from 0 to 360
            // degrees really spins.
            _frames[step].push_back({Evaluate(moves[bone], time, {}), Math::Euler(Evaluate(turns[bone], time, {})),
                                     Evaluate(scales[bone], time, Vec3(1.0f))});
        }
    }
}

void AnimationClip::Sample(float progress, float share, std::span<const std::size_t> bones,
                           std::span<BonePose> pose) const {
    const float place = Math::Clamp01(progress) * (_frames.size() - 1);
    // At progress 1 this picks the last frame but one, and the blend below then goes all the way
    // to the last, without reading past the end.
    const std::size_t frame = std::min(static_cast<std::size_t>(place), _frames.size() - 2);
    for (const std::size_t bone : bones) {
        BonePose sample = _frames[frame][bone];
        sample.BlendTo(_frames[frame + 1][bone], place - frame);
        if (share < 1.0f)
            pose[bone].BlendTo(sample, share);
        else
            pose[bone] = sample;
    }
}

ClipSet LoadClips(std::string_view asset, std::span<const std::string> bones) {
    ClipSet clips;
    for (const auto& [name, description] : Assets::ReadJson(asset).Members())
        clips[name] = std::make_shared<AnimationClip>(description, bones);
    return clips;
}

} // namespace Engine

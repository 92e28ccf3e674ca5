#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Json;

/// How a bone differs from its rest placement.
struct BonePose {
    Vec3 Offset;
    Quat Rotation;
    Vec3 Scale{1.0f};

    /// Moves this share of the way towards `other`.
    void BlendTo(const BonePose& other, float share);
};

/// A movement of a list of bones, with named events along the way. Its JSON form:
///
///     {"length": 0.5, "loops": true, "symmetric": false, "events": {"Step": 0.1}, "keys": [
///         {"time": 0, "move": {"Hips": [0, 0.1, 0]}, "turn": {"LeftArm": [40, 0, 0]}, "scale": {}},
///         {"time": 0.25, "mirror": 0}]}
///
/// Each bone eases through the keys that name it, and rests if none does. Turns are Euler angles. "mirror" repeats the
/// key of that index with "Left" and "Right" bones swapped; "symmetric" gives every "Left" bone's keys to its twin.
class AnimationClip {
public:
    struct TimedEvent {
        float Time;
        std::string Name;
    };

    /// Throws for a clip without a length, or one that names a bone that is not in the list.
    AnimationClip(const Json& description, std::span<const std::string> bones);

    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    const std::vector<TimedEvent>& Events() const { return _events; } ///< Earliest first.

    /// Blends these `bones` of the whole `pose` by `share` towards the clip at `progress`, from 0 to 1.
    void Sample(float progress, float share, std::span<const std::size_t> bones, std::span<BonePose> pose) const;

private:
    float _length;
    bool _loops;
    std::vector<TimedEvent> _events;
    std::vector<std::vector<BonePose>> _frames; ///< Evenly spaced, with one at either end.
};

using ClipSet = std::map<std::string, std::shared_ptr<const AnimationClip>>;

/// Reads an asset that maps names to clips.
ClipSet LoadClips(std::string_view asset, std::span<const std::string> bones);

} // namespace Engine

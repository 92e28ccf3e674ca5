#pragma once

#include "engine/core/Event.h"

#include <deque>
#include <string>

namespace Engine {
class Label;
} // namespace Engine

namespace Orvanta {

/// One stretch of a count.
struct OrvNumberProperties {
    std::int64_t From = 0;
    std::int64_t To = 0;
    float Time = 0.0f; ///< Seconds.
};

/// A whole number in a label that counts to each new value in turn, and hurries when several are waiting.
class OrvNumber {
public:
    using Format = std::function<std::string(double)>;

    /// Without a formatter the digits are grouped as the current culture does. The label is written on every
    /// `updateInterval`th step.
    OrvNumber(Engine::Ref<Engine::Label> label, Format formatter, float increaseTime, float decreaseTime,
              int updateInterval = 1);

    Engine::Event<> DigitCountChanged;
    Engine::Event<> AnimationFinished; ///< The last stretch has played.

    Engine::Ref<Engine::Label> NumberText;
    Engine::Ref<Engine::Label> SecondText; ///< Optional; gets the same text.
    Format Formatter;
    float IncreaseTime; ///< Seconds for a stretch upward.
    float DecreaseTime;

    /// The value of the last change. Setting it shows it at once and leaves the stretches alone.
    std::int64_t Current() const { return _current; }
    void SetCurrent(std::int64_t value);

    void ChangeTo(std::int64_t to);

    /// Shows the last value, without `AnimationFinished`.
    void ClearAllAnimations();

    /// Its owner calls this once a frame.
    void Update();

    float ListLengthSpeedCoef() const;

private:
    void Show(double value);
    void LoadSegment();

    std::deque<OrvNumberProperties> _segments; ///< The one that is playing comes first.
    std::int64_t _current = 0;
    double _position = 0.0;
    int _updateInterval;
    int _steps = 0;
};

} // namespace Orvanta

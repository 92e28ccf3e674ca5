/*
 * Plays a queue of stretches, one after another, into one or two labels. `ChangeTo` appends a
 * stretch, and `Update` moves the drawn position along the front one, then drops it and loads the
 * next. `_current` is already the newest target while `_position` may still be far behind it.
 */
#include "ui/elements/OrvNumber.h"

#include "engine/core/Time.h"
#include "engine/text/Culture.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace Orvanta {
using namespace Engine;

OrvNumber::OrvNumber(Ref<Label> label, Format formatter, float increaseTime, float decreaseTime, int updateInterval)
    : NumberText(label), Formatter(std::move(formatter)), IncreaseTime(increaseTime), DecreaseTime(decreaseTime),
      _updateInterval(std::max(updateInterval, 1)) {}

void OrvNumber::SetCurrent(std::int64_t value) {
    _current = value;
    Show(static_cast<double>(value));
}

void OrvNumber::ChangeTo(std::int64_t to) {
    // Each stretch begins at the previous target: from 0, changes to 5 and 9 queue 0 to 5 and 5 to
    // 9.
    const std::int64_t from = std::exchange(_current, to);
    _segments.push_back({from, to, from < to ? IncreaseTime : DecreaseTime});
    if (_segments.size() == 1)
        LoadSegment();
}

void OrvNumber::ClearAllAnimations() {
    _segments.clear();
    SetCurrent(_current);
}

float OrvNumber::ListLengthSpeedCoef() const {
    constexpr float SpeedBase = 10.0f;
    // Two stretches play at normal speed, three at 10 times that, six at 20.
    return _segments.size() > 2 ? static_cast<float>(_segments.size()) / 3.0f * SpeedBase : 1.0f;
}

void OrvNumber::Update() {
    if (_segments.empty())
        return;
    const auto end = static_cast<double>(_segments.front().To);
    const double step =
        std::abs(end - static_cast<double>(_segments.front().From)) * Time::DeltaTime() * ListLengthSpeedCoef();
    _position = _position < end ? std::min(_position + step / IncreaseTime, end)
                                : std::max(_position - step / DecreaseTime, end);

    // A time of zero can make the step 0 / 0, which is not a number; that counts as arrival, or
    // the stretch would never end.
    const bool arrived = _position == end || std::isnan(_position);
    if (++_steps % _updateInterval == 0 || arrived)
        Show(arrived ? end : _position);
    // `Show` raises an event whose listener may have emptied the queue, so it is checked again
    // before the pop.
    if (arrived && !_segments.empty()) {
        _segments.pop_front();
        LoadSegment();
    }
}

void OrvNumber::LoadSegment() {
    if (_segments.empty())
        AnimationFinished.Raise();
    else
        _position = static_cast<double>(_segments.front().From);
}

void OrvNumber::Show(double value) {
    const std::string text = Formatter ? Formatter(std::floor(value)) : Culture::Current().N0(std::floor(value));
    if (!NumberText || NumberText->Text().size() != text.size())
        DigitCountChanged.Raise();
    for (const Ref<Label>& label : {NumberText, SecondText}) {
        if (label)
            label->SetText(text);
    }
}

} // namespace Orvanta

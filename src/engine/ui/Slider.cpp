/*
 * Clamps a value and moves the fill's right anchor to match: 30 of 120 covers the left quarter.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/AnchoredRect.h"

namespace Engine {

void Slider::SetValue(float value) {
    _value = Math::Clamp(value, 0.0f, _maxValue);
    if (FillRect)
        FillRect->SetAnchors({0, 0}, {Math::InverseLerp(0.0f, _maxValue, _value), 1});
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    // A lower maximum pulls the value down with it.
    SetValue(_value);
}

} // namespace Engine

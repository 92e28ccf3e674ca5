#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AnchoredRect;

/// Shows a value by stretching a rectangle over that share of its parent's width.
class Slider : public Component {
public:
    Ref<AnchoredRect> FillRect;

    /// From 0 to the maximum.
    float Value() const { return _value; }
    void SetValue(float value);

    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);

    void OnEnable() override { SetValue(_value); }

private:
    float _value = 0.0f;
    float _maxValue = 1.0f;
};

} // namespace Engine

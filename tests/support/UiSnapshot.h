#pragma once

#include "engine/core/Json.h"

#include <string>

/// Readers for the `ui` answer of the playtest driver: a list of widgets with their names, texts and states.

/// The text of a widget's field, or "" where it has none.
inline std::string Text(const Engine::Json& json) {
    return json.AsString().value_or("");
}

/// The first widget in sight with that name, or a null value.
inline Engine::Json WidgetNamed(const Engine::Json& ui, const std::string& name) {
    for (const Engine::Json& widget : ui["widgets"].Items()) {
        if (widget["name"].AsString() == name)
            return widget;
    }
    return {};
}

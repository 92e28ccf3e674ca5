#pragma once

#include "ui/navigation/ContentBase.h"

#include <typeindex>

namespace Orvanta {

/// The view behind a content type. It is given as a function returning the view, which is called at the first use, so
/// that the game does not build every view before it starts.
class ContentDefinition {
public:
    ContentDefinition() = default;

    template <std::invocable Builder>
    ContentDefinition(Builder build) : _class(typeid(std::invoke_result_t<Builder>)), _build(std::move(build)) {}

    template <std::derived_from<ContentBase> T>
    ContentDefinition(T* view) : _class(typeid(T)), _view(view) {}

    /// None for an empty definition.
    Engine::Ref<ContentBase> View() {
        if (!_view && _build)
            _view = &_build();
        return _view;
    }

    /// Whether the view has been built, by its first use.
    bool IsBuilt() const { return static_cast<bool>(_view); }

    std::type_index Class() const { return _class; }

private:
    std::type_index _class = typeid(void);
    std::function<ContentBase&()> _build;
    Engine::Ref<ContentBase> _view;
};

} // namespace Orvanta

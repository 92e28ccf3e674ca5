#pragma once

#include "engine/ui/Toggle.h"

namespace Orvanta {

/// A toggle group whose toggles have an order.
class OrvToggleGroup : public Engine::ToggleGroup {
public:
    Engine::Event<Engine::Toggle*, int> OnChange; ///< The toggle that is on now, and its index.

    std::vector<Engine::Ref<Engine::Toggle>> ToggleList; ///< Those set before creation keep their index for good.

    void AddToggle(Engine::Toggle& toggle);

    /// Disables the toggle and takes it off the list.
    void RemoveToggle(int index);
    Engine::Ref<Engine::Toggle> GetToggle(int index) const { return ToggleList.at(static_cast<std::size_t>(index)); }

    /// Counts the active toggles below this object, not the list.
    void SelectToggle(int index);

protected:
    void OnCreate() override;

private:
    std::vector<Engine::Ref<Engine::Toggle>> _added; ///< Already listened to when the group is created.
};

} // namespace Orvanta

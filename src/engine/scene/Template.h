#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneObject;

/// A recipe for an object with its children and components. Copies of a template are the same template.
class Template {
public:
    /// Fills in a new root that is not yet active, so it can wire the components before any of them is created.
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return _recipe != nullptr; }
    const std::string& Name() const;

    /// Builds a copy under `parent` (null: as a root); its components are created before this returns, if it is active.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// Ordered only so that templates can be looked up; the order differs from run to run.
    auto operator<=>(const Template&) const = default;

private:
    struct Recipe {
        std::string Name;
        Builder Build;
    };

    const Recipe& Get() const;

    std::shared_ptr<const Recipe> _recipe;
};

} // namespace Engine

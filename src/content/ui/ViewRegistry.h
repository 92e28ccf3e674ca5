#pragma once

#include "content/ui/theme/Node.h"
#include "engine/scene/Scene.h"
#include "ui/navigation/Nav.h"

namespace Orvanta {
class GameBaseUiController;
} // namespace Orvanta

namespace Game {

/// Hands each view's layout to the manager of its kind, which has it built when the view is first wanted.
struct ViewRegistry {
    Orvanta::PanelManager& Panels;
    Orvanta::PopupManager& Popups;
    Orvanta::OverlayManager& Overlays;

    /// `build` gets an inactive root that fills the screen, adds the view's component to it and returns that.
    template <class View>
    void Add(const std::string& contentType, View& (*build)(Node root)) {
        ManagerOf<View>().AddDefinition(contentType, Define(contentType, build));
    }

    /// The same view as a definition that some other part of the game registers.
    template <class View>
    Orvanta::ContentDefinition Define(const std::string& contentType, View& (*build)(Node root)) const {
        Orvanta::ContentManagerBase& manager = ManagerOf<View>();
        return [&manager, contentType, build]() -> View& {
            View* view = nullptr;
            Engine::Scene::Build(contentType, manager.Owner().FindChild(ViewsObjectName),
                                 [&](Engine::SceneObject& root) { view = &build(Node(root).Fill().Hidden()); });
            return *view;
        };
    }

    /// The child of a manager's object under which its views go.
    static constexpr const char* ViewsObjectName = "Views";

private:
    template <class View>
    Orvanta::ContentManagerBase& ManagerOf() const {
        if constexpr (std::derived_from<View, Orvanta::PanelView>)
            return Panels;
        else if constexpr (std::derived_from<View, Orvanta::PopupView>)
            return Popups;
        else
            return Overlays;
    }
};

/// Every view of the game but those of the application base.
void RegisterViews(ViewRegistry& views);

/// The popups and overlays of the application base, which its component registers.
void AssignBaseViews(const ViewRegistry& views, Orvanta::GameBaseUiController& base);

} // namespace Game

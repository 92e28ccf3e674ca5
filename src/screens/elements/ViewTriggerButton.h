#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/OverlayParams.h"
#include "ui/navigation/PanelParams.h"
#include "ui/navigation/PopupParams.h"

#include <optional>
#include <variant>

namespace Game {

/// In the order of `ViewTriggerButton::ViewParameterGetter::Parameters`.
enum class ViewType { Popup, Panel, Overlay };

/// Opens a view by its content type, or with the record that a getter on the same object supplies.
class ViewTriggerButton : public Engine::Component {
public:
    class ViewParameterGetter : public Engine::Component {
    public:
        using Parameters =
            std::variant<Orvanta::SharedPopupParams, Orvanta::SharedPanelParams, Orvanta::SharedOverlayParams>;

        /// Of the button's view type.
        virtual Parameters Get() = 0;

        void OnCreate() override;
        void OnDestroy() override;
    };

    static inline Engine::StaticEvent<const std::string&> ViewTriggerClicked; ///< The content type.

    std::string ContentType;
    Game::ViewType ViewType = Game::ViewType::Popup;

    /// For the button's click.
    void Trigger();

    void AttachGetter(ViewParameterGetter& getter) { _parameterGetter = &getter; }
    void ClearGetter() { _parameterGetter = nullptr; }

private:
    void OpenByName() const;

    Engine::Ref<ViewParameterGetter> _parameterGetter;
};

} // namespace Game

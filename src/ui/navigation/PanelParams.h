/*
 * Describes how a panel enters and leaves, and where it stands in a wait list.
 */
#pragma once

#include "engine/core/Ref.h"
#include "ui/navigation/ContentParams.h"

namespace Engine {
class Image;
}

namespace Orvanta {

// Settles the exit as well as the entrance, unless the next panel crossfades.
enum class PanelTransitionType : unsigned char { None = 0, Slide = 9, Crossfade = 10 };

struct PanelParams : ContentParams {
    explicit PanelParams(std::string contentType,
                         Orvanta::NavigationType navigationType = Orvanta::NavigationType::Queue,
                         PanelTransitionType transitionType = PanelTransitionType::None)
        : ContentParams(std::move(contentType)), TransitionType(transitionType), NavigationType(navigationType) {}

    PanelTransitionType TransitionType;
    // For a panel queue: with A and B registered as Queue and then C as Stack, C comes first.
    Orvanta::NavigationType NavigationType;
    Engine::Ref<Engine::Image> TransitionImage; ///< The cover of crossfades; the manager fills it in.
};

using SharedPanelParams = SharedParams<PanelParams>;

} // namespace Orvanta

#pragma once

#include "engine/core/Event.h"

namespace Orvanta {

/// A panel that has this holds popups back until its animations are over.
class IPanelAnimationsHandler {
public:
    Engine::Event<bool> AllAnimationsFinished; ///< Whether they were skipped.

    virtual bool IsAnimationsFinished() const = 0;

protected:
    ~IPanelAnimationsHandler() = default;
};

} // namespace Orvanta

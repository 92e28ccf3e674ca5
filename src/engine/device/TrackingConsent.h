#pragma once

#include "engine/device/Service.h"

#include <functional>

namespace Engine {

/// The phone's permission to use its advertising id across apps. Without an installed service the platform asks for
/// none.
class TrackingConsent {
public:
    /// The platform's answer so far.
    enum class Status { NotDetermined, Restricted, Denied, Authorized };

    using AnswerCallback = std::function<void(Status status)>;

    virtual ~TrackingConsent() = default;

    /// Whether the platform has a consent prompt at all.
    virtual bool HasPrompt() const { return false; }

    /// What the player has answered, as the platform remembers it across runs.
    virtual Status CurrentStatus() const { return Status::NotDetermined; }

    /// Shows the platform's prompt, which the platform does only while the status is not determined, and answers
    /// later, on the main thread, with the status.
    virtual void RequestAuthorization(AnswerCallback /*onAnswer*/) {}
};

} // namespace Engine

#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/ContentParams.h"

namespace Orvanta {

/// Base of every view. A view's object is inactive except between its `Open` and its `Close`.
class ContentBase : public Engine::Component {
public:
    Engine::Event<> Opening;
    Engine::Event<> Opened;
    Engine::Event<bool> Closed; ///< `IsSuccess`.

    std::string ContentType;
    std::function<void(bool)> CloseCallback;
    std::function<void()> OpenCallback;
    bool IsSuccess = false; ///< Whether the view's purpose was fulfilled; reported when it closes.

    virtual void Open(const ContentParams& parameters);

    /// Only deactivates the view; `OnClosed` reports it.
    virtual void Close();

    virtual void OnOpened();

    /// Reports the close, once for each opening however often it is called.
    virtual void OnClosed();

    /// Takes the record's type and callbacks, and begins an opening without showing anything.
    void Initialize(const ContentParams& parameters);
    void OnOpening() { Opening.Raise(); }

    /// From the beginning of an opening until its exit begins.
    bool IsOpen() const { return _stage == Stage::Open; }

    /// Counts the openings, so that a delayed step can tell whether it still belongs to this one.
    int OpeningNumber() const { return _openingNumber; }

protected:
    /// False, with nothing changed, when the view is already closing or closed.
    bool BeginClosing();

private:
    enum class Stage { Closed, Open, Closing };

    Stage _stage = Stage::Closed;
    int _openingNumber = 0;
};

} // namespace Orvanta

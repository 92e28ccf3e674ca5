/*
 * Moves a view through its stages from open to closing to closed. Showing and reporting are
 * separate steps: `Open` and `Close` switch the object on and off, while `OnOpened` and `OnClosed`
 * tell the listeners and the record's callbacks.
 */
#include "ui/navigation/ContentBase.h"

#include "engine/scene/SceneObject.h"

namespace Orvanta {

void ContentBase::Initialize(const ContentParams& parameters) {
    OpenCallback = parameters.OpenCallback;
    CloseCallback = parameters.CloseCallback;
    ContentType = parameters.ContentType;
    _stage = Stage::Open;
    ++_openingNumber;
}

void ContentBase::Open(const ContentParams& parameters) {
    Initialize(parameters);
    Owner().SetActive(true);
    OnOpening();
}

void ContentBase::Close() {
    Owner().SetActive(false);
}

bool ContentBase::BeginClosing() {
    if (!IsOpen())
        return false;
    _stage = Stage::Closing;
    return true;
}

// The callbacks are copied first: a listener may open the view again, with another record.
void ContentBase::OnOpened() {
    const std::function<void()> callback = OpenCallback;
    Opened.Raise();
    if (callback)
        callback();
}

void ContentBase::OnClosed() {
    // The stage changes before anyone is told, so a repeated call for the same opening returns
    // here.
    if (std::exchange(_stage, Stage::Closed) == Stage::Closed)
        return;
    const std::function<void(bool)> callback = CloseCallback;
    const bool isSuccess = IsSuccess;
    Closed.Raise(isSuccess);
    if (callback)
        callback(isSuccess);
}

} // namespace Orvanta

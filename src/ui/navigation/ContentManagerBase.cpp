/*
 * Finds the view behind a content type in the selected variation and keeps track of the one active
 * view. `Initialize` lets go of the previous view, records the new one and subscribes to its
 * events, which are then passed on as the manager's own events with the content type. The active
 * record and the active view are set and cleared together, and the handlers read the type from
 * that record.
 */
#include "ui/navigation/ContentManagerBase.h"

#include "data/GameConfig.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"

namespace Orvanta {
using namespace Engine;

namespace {
const OrvLog Logger{"ContentManagerBase", DebugLevels::Info};
}

void ContentManagerBase::AddDefinition(const std::string& contentType, ContentDefinition content,
                                       const std::string& variation) {
    if (!Variations.ContainsKey(variation)) {
        Logger.Warning("Variation " + variation + " does not exist. Adding new.");
        Variations.Add(variation, {});
    }
    Variations.At(variation).Add(contentType, std::move(content));
}

ContentDefinitionDictionary& ContentManagerBase::Definitions() {
    const std::string variation = Game::GameConfig::Instance().UiVariation();
    if (variation.empty())
        Logger.Error("Selected variation string is null or empty. Fallback to Default.");
    else if (ContentDefinitionDictionary* definitions = Variations.TryGetValue(variation))
        return *definitions;
    else
        Logger.Error("Variation " + variation + " definitions does not exist. Fallback to Default.");
    // The default variation has to exist, since both an empty and an unknown variation name end up
    // here.
    return Variations.At(DefaultVariation);
}

Ref<ContentBase> ContentManagerBase::ViewOf(const std::string& contentType) {
    ContentDefinition* definition = Definitions().TryGetValue(contentType);
    return definition ? definition->View() : nullptr;
}

Ref<ContentBase> ContentManagerBase::ViewOfClass(std::type_index viewClass) {
    // Compares the classes stored in the definitions, so the search builds no view except the one
    // that matches.
    for (const auto& [contentType, definition] : Definitions()) {
        if (definition.Class() == viewClass)
            return ViewOf(contentType);
    }
    return nullptr;
}

bool ContentManagerBase::CheckDefinition(const std::string& contentType) {
    if (ViewOf(contentType))
        return true;
    Logger.Error("Content Definition could NOT be found!");
    return false;
}

bool ContentManagerBase::CompareActiveContentType(const std::string& contentType) const {
    return _activeView && _activeParams->ContentType == contentType;
}

Ref<ContentBase> ContentManagerBase::Initialize(std::shared_ptr<ContentParams> parameters) {
    if (!parameters) {
        Logger.Error("Content Params could NOT be found!");
        return nullptr;
    }
    const std::string contentType = parameters->ContentType;
    if (!CheckDefinition(contentType))
        return nullptr;

    Opening.Raise(contentType);
    // The previous view is unsubscribed before the new one takes its place; otherwise its late
    // events would be taken for those of the new view.
    ReleaseActiveView();
    const Ref<ContentBase> view = ViewOf(contentType);
    _activeParams = std::move(parameters);
    _activeView = view;
    ActiveViewChanged.Raise(contentType);
    view->Opened.Subscribe(this, &ContentManagerBase::ContentOpened);
    view->Closed.Subscribe(this, &ContentManagerBase::ContentClosed);
    return view;
}

void ContentManagerBase::ReleaseActiveView() {
    if (_activeView) {
        _activeView->Opened.Unsubscribe(this, &ContentManagerBase::ContentOpened);
        _activeView->Closed.Unsubscribe(this, &ContentManagerBase::ContentClosed);
    }
    _activeParams = nullptr;
    _activeView = nullptr;
}

void ContentManagerBase::Close() {
    // Only announces the closing and leaves the view as it is. The event gets its own copy of the
    // type, because a listener may release the record.
    if (HasOpenView())
        Closing.Raise(std::string(_activeParams->ContentType));
}

void ContentManagerBase::CloseAndDo(std::function<void()> onClosed) {
    if (!_activeView) {
        onClosed();
        return;
    }
    // An empty action does not replace one that is already waiting.
    if (onClosed)
        _afterClose = std::move(onClosed);
    Closed.Subscribe(this, &ContentManagerBase::OnPreviousContentClosed);
    Close();
}

void ContentManagerBase::OnPreviousContentClosed(const std::string&) {
    Closed.Unsubscribe(this, &ContentManagerBase::OnPreviousContentClosed);
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        // Taken out before it runs, so that the action can itself call `CloseAndDo` and store the
        // next one.
        if (const std::function<void()> action = std::exchange(_afterClose, nullptr))
            action();
    }));
}

void ContentManagerBase::ContentOpened() {
    if (!_activeView) {
        Logger.Error("ActiveView is NULL!");
        return;
    }
    const std::string contentType = _activeParams->ContentType;
    _activeView->Opened.Unsubscribe(this, &ContentManagerBase::ContentOpened);
    Opened.Raise(contentType);
    Logger.Info("Content Opened: " + contentType);
}

void ContentManagerBase::ContentClosed(bool) {
    if (!_activeView) {
        Logger.Error("ActiveView is NULL!");
        return;
    }
    // Copied first, because the release drops the record. The release comes before the event, so
    // that a view which a listener opens is not cleared afterwards.
    const std::string contentType = _activeParams->ContentType;
    ReleaseActiveView();
    Closed.Raise(contentType);
}

} // namespace Orvanta

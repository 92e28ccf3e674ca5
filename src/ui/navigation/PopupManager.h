#pragma once

#include "engine/core/Color.h"
#include "ui/navigation/ContentManagerBase.h"
#include "ui/navigation/PopupView.h"
#include "ui/navigation/StackQueue.h"

namespace Engine {
class Image;
}

namespace Orvanta {

/// Some popup content types.
struct ListContainer {
    std::vector<std::string> List;

    bool Contains(const std::string& contentType) const { return std::ranges::find(List, contentType) != List.end(); }
};

/// Keeps the requests for popups waiting and opens them one at a time, when nothing holds them back.
class PopupManager : public ContentManagerBase {
public:
    Engine::Event<> IncomingPopupScreen; ///< A request was accepted.
    Engine::Event<> AllPopupsClosed;     ///< The wait list was found empty, whether or not a popup had shown.

    /// In spite of its name, the only popups that a panel allows. A panel without an entry allows all.
    Game::SerializableDictionary<std::string, ListContainer> PanelBlackListDictionary;
    ListContainer NoDuplicateList;                        ///< Types that are never twice active or waiting.
    Engine::Ref<Engine::Image> BackgroundImage;           ///< Inactive at rest.
    Engine::Ref<Engine::SceneObject> PopupRaycastBlocker; ///< Catches the touches below the popups; inactive at rest.

    bool BlockedByTutorial = false;
    bool ShouldOpenPopup = true; ///< False during a panel change.

    /// The usual way to ask for a popup. A request made while popups are held back goes to the front.
    void Register(SharedPopupParams parameters);
    void Register(const std::string& contentType, NavigationType navigationType = NavigationType::Queue,
                  PopupParams::Animation customOpeningAnimation = {});

    /// Opens at once, past the wait list. An active popup is first closed, without animation.
    Engine::Ref<PopupView> Open(SharedPopupParams parameters);
    Engine::Ref<PopupView> Open(const std::string& contentType, NavigationType navigationType);

    /// The forms with a type leave another active popup alone.
    void Close() override;
    void Close(const std::string& contentType);
    void CloseNow();
    void CloseNow(const std::string& contentType);
    void CloseButtonClicked();

    Engine::Ref<PopupView> ActivePopupView() const { return ActiveView().As<PopupView>(); }
    Engine::Ref<PopupView> GetPopupView(const std::string& contentType) { return ViewOf(contentType).As<PopupView>(); }

    bool IsQueueStackEmpty() const { return _waiting.Count() == 0; }
    bool ExistsInQueue(const std::string& contentType) const {
        return _waiting.CheckIfExists(PopupParams(contentType));
    }
    void EmptyQueue() { _waiting.Clear(); }

    /// The sorting order of an open popup.
    int CurrentOrder() const { return _parentOrder + 5; }
    void SetRaycastBlockerActive(bool active);

protected:
    void OnCreate() override;
    void OnStart() override;
    void ContentClosed(bool isSuccess) override;

private:
    bool IsBlacklisted(const ContentParams* parameters) const;
    bool ShouldOpen(bool shouldRegisterForPanelOpen);
    bool IsActiveOrNone(const std::string& contentType) const;
    void StartOpening(bool skipAnimations);
    Engine::Routine OpenFromQueue(bool skipAnimations);
    void PanelOnOpened(const std::string& contentType);
    void UpdateBackground(bool show);

    StackQueue<SharedPopupParams> _waiting;
    Engine::Color _initialBackgroundColor;
    int _parentOrder = 0;
};

} // namespace Orvanta

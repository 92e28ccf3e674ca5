#pragma once

#include "framework/SerializableDictionary.h"
#include "ui/navigation/ContentDefinition.h"

namespace Orvanta {

using ContentDefinitionDictionary = Game::SerializableDictionary<std::string, ContentDefinition>;
using UiVariationsDictionary = Game::SerializableDictionary<std::string, ContentDefinitionDictionary>;

/// What the three managers share: views by content type, and the one that is active.
class ContentManagerBase : public Engine::Component {
public:
    using ContentEvent = Engine::Event<const std::string&>; ///< Carries the content type.

    static constexpr const char* DefaultVariation = "Default";

    ContentEvent Opening;
    ContentEvent Opened;
    ContentEvent Closing;
    ContentEvent Closed;
    ContentEvent ActiveViewChanged;

    UiVariationsDictionary Variations{{DefaultVariation, {}}};

    /// Throws when the variation already defines the type.
    void AddDefinition(const std::string& contentType, ContentDefinition content,
                       const std::string& variation = DefaultVariation);

    /// Those of the configured UI variation.
    ContentDefinitionDictionary& Definitions();

    /// Whether a view can be opened under that name; logs an error if not.
    bool CheckDefinition(const std::string& contentType);

    template <class T>
    Engine::Ref<T> GetDefinition() {
        return ViewOfClass(typeid(T)).template As<T>();
    }

    Engine::Ref<ContentBase> ActiveView() const { return _activeView; }
    const std::shared_ptr<ContentParams>& ActiveParams() const { return _activeParams; }
    bool CompareActiveContentType(const std::string& contentType) const;

    /// Closes the active view through its exit; a view that is already closing is left to finish.
    virtual void Close();

    /// Runs `onClosed` one physics step after the active view has closed, or at once when there is none.
    void CloseAndDo(std::function<void()> onClosed);

protected:
    /// Makes the record's view the active one; none when it is not defined.
    virtual Engine::Ref<ContentBase> Initialize(std::shared_ptr<ContentParams> parameters);

    virtual void ContentOpened();
    virtual void ContentClosed(bool isSuccess);

    Engine::Ref<ContentBase> ViewOf(const std::string& contentType);
    bool HasOpenView() const { return _activeView && _activeView->IsOpen(); }

private:
    Engine::Ref<ContentBase> ViewOfClass(std::type_index viewClass);
    void ReleaseActiveView();
    void OnPreviousContentClosed(const std::string& contentType);

    Engine::Ref<ContentBase> _activeView;
    std::shared_ptr<ContentParams> _activeParams;
    std::function<void()> _afterClose;
};

} // namespace Orvanta

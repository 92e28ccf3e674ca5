#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

namespace Orvanta {

/// How a panel or popup joins a wait list: at its back or at its front.
enum class NavigationType : unsigned char { Queue = 0, Stack = 1 };

/// What a view is opened with. Each view's own record derives from the one of its kind.
struct ContentParams {
    ContentParams() = default;
    explicit ContentParams(std::string contentType) : ContentType(std::move(contentType)) {}
    ContentParams(const ContentParams&) = default;
    ContentParams& operator=(const ContentParams&) = default;
    virtual ~ContentParams() = default;

    /// This record as a view's own; throws when the view was opened with another.
    template <class T>
    const T& As() const {
        return dynamic_cast<const T&>(*this);
    }

    /// Null when the record is of another class.
    template <class T>
    const T* TryAs() const {
        return dynamic_cast<const T*>(this);
    }

    std::string ContentType;                 ///< The name of the view.
    std::function<void(bool)> CloseCallback; ///< Given the view's `IsSuccess`.
    std::function<void()> OpenCallback;      ///< Once the entrance is over.
};

/// Holds a record of any class derived from `Kind`. A record converts to it: `ChangePanel(QuestPanelParams(...))`.
/// Copies share the record.
template <class Kind>
class SharedParams {
public:
    SharedParams() = default;

    template <class Record>
    requires std::derived_from<Record, Kind> SharedParams(Record record)
        : _record(std::make_shared<Record>(std::move(record))),
          _copy([](const Kind& source) { return SharedParams(static_cast<const Record&>(source)); }) {}

    explicit operator bool() const { return _record != nullptr; }
    Kind* operator->() const { return _record.get(); }
    Kind& operator*() const { return *_record; }
    const std::shared_ptr<Kind>& Pointer() const { return _record; }

    /// A record of its own with the same class and values.
    SharedParams CreateShallowCopy() const { return _record ? _copy(*_record) : SharedParams(); }

private:
    std::shared_ptr<Kind> _record;
    SharedParams (*_copy)(const Kind&) = nullptr;
};

} // namespace Orvanta

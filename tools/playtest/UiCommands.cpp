/*
 * Lets a script see and work the user interface as a player would. `ui` lists the open views and
 * the widgets, `until` runs frames until something has appeared, and the remaining commands feed
 * pointer, key or text events. Input is only queued by the feeding calls, so each of those
 * commands also runs a frame to have it delivered. Names of widgets and content types are what
 * ties the commands together: what `ui` reports can be waited for and tapped.
 */
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

namespace Playtest {

using namespace Engine;
using Orvanta::ContentManagerBase;
using Orvanta::Nav;

namespace {

constexpr float DefaultWaitSeconds = 30.0f;

Json ActiveContentType(Ref<ContentManagerBase> manager) {
    return manager && manager->ActiveParams() ? Json(manager->ActiveParams()->ContentType) : Json();
}

/// Whether that view shows and has finished its entrance.
bool HasOpened(Ref<ContentManagerBase> manager, const std::string& contentType) {
    // The match with the active content type comes first, as only then is the active view the one
    // asked about.
    if (!manager || !manager->CompareActiveContentType(contentType))
        return false;
    const Orvanta::ContentBase& view = *manager->ActiveView();
    // A view that is open but still has a tween running on it does not count yet, so a script does
    // not act during the entrance.
    return view.IsOpen() && view.Owner().ActiveInHierarchy() && !Tween::AnyOn(view.Owner());
}

Json Describe(const Ui::Widget& widget) {
    Json rect = Json::Array();
    // The order is left, top, width, height or its like: the two numbers of the corner, then the
    // two of the size, each rounded to a whole number.
    for (const float value : {widget.Corner.x, widget.Corner.y, widget.Size.x, widget.Size.y})
        rect.Add(Math::RoundToInt(value));
    return Json::Object({{"name", widget.Name},
                         {"text", widget.Text},
                         {"rect", rect},
                         {"tappable", widget.TapPoint.has_value()},
                         {"clipped", widget.Clipped},
                         {"missingGlyphs", widget.MissingGlyphs}});
}

Json DescribeUi(Driver& /*driver*/, const Arguments& /*arguments*/) {
    Json widgets = Json::Array();
    for (const Ui::Widget& widget : Ui::Widgets())
        widgets.Add(Describe(widget));
    return Json::Object({{"panel", ActiveContentType(Nav::Panel())},
                         {"popup", ActiveContentType(Nav::Popup())},
                         {"overlay", ActiveContentType(Nav::Overlay())},
                         {"widgets", widgets}});
}

Json WaitFor(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    const float limit = arguments.Count() > 1 ? arguments.Seconds(1) : DefaultWaitSeconds;
    // The name may be that of a panel, popup or overlay, or else of a widget. A widget must have a
    // tap point, so one that is disabled or covered is waited for until it can be tapped.
    const auto isThere = [&] {
        if (HasOpened(Nav::Panel(), name) || HasOpened(Nav::Popup(), name) || HasOpened(Nav::Overlay(), name))
            return true;
        const std::optional<Ui::Widget> widget = Ui::FindWidget(name);
        return widget && widget->TapPoint;
    };
    const std::optional<double> waited = driver.RunUntil(isThere, limit);
    if (!waited)
        throw CommandError(fmt::format("{} did not come within {} seconds", name, limit));
    return Json::Object({{"waited", *waited}});
}

Vec2 PointIn(const Arguments& arguments) {
    return {arguments.Number(0), arguments.Number(1)};
}

// Keeps two failures apart, a widget that is not there and one that is there but cannot be tapped,
// so that the answer tells a script which it was.
Vec2 TapPointOf(const std::string& name) {
    const std::optional<Ui::Widget> widget = Ui::FindWidget(name);
    if (!widget)
        throw CommandError(fmt::format("no widget named {} is visible", name));
    if (!widget->TapPoint)
        throw CommandError(fmt::format("{} is disabled or covered", name));
    return *widget->TapPoint;
}

// Two arguments or more are read as a point, a single one as the name of a widget. Press and
// release each get a frame of their own, so the game sees the finger down before it goes up.
Json Tap(Driver& driver, const Arguments& arguments) {
    Input::FeedPointerDown(arguments.Count() > 1 ? PointIn(arguments) : TapPointOf(arguments.Word(0)));
    driver.RunFrame();
    Input::FeedPointerUp();
    driver.RunFrame();
    return {};
}

/// A command that feeds the input and runs the frame that delivers it.
Command Feeding(void (*feed)(const Arguments&)) {
    return [feed](Driver& driver, const Arguments& arguments) {
        feed(arguments);
        driver.RunFrame();
        return Json();
    };
}

/// Types the text as it stands, blanks at either end too; a written `\n` at the end is the Enter key. `"typed"`.
Json Type(Driver& driver, const Arguments& arguments) {
    // A backslash and the letter n, two characters as written in the command, not a line break.
    constexpr std::string_view Enter = "\\n";
    if (!Input::IsEditingText())
        throw CommandError("no text is being edited");
    const std::string& text = arguments.AsWritten();
    const bool entered = text.ends_with(Enter);
    // For `hello\n` this keeps the first 5 of 7 characters. For `\n` alone nothing remains, so no
    // text is fed and only Enter follows.
    const std::string typed = text.substr(0, text.size() - (entered ? Enter.size() : 0));
    if (!typed.empty())
        Input::FeedText(typed);
    // Enter comes after the text, so that it acts on the text in full.
    if (entered)
        Input::FeedKey(Key::Enter);
    driver.RunFrame();
    return Json::Object({{"typed", typed}});
}

} // namespace

void AddUiCommands(CommandTable& commands) {
    commands["ui"] = DescribeUi;
    commands["until"] = WaitFor;
    commands["tap"] = Tap;
    // `down`, `move` and `up` are separate so that a script can build drags and long presses, with
    // other commands in between while the finger stays down.
    commands["down"] = Feeding([](const Arguments& arguments) { Input::FeedPointerDown(PointIn(arguments)); });
    commands["move"] = Feeding([](const Arguments& arguments) { Input::FeedPointerMove(PointIn(arguments)); });
    commands["up"] = Feeding([](const Arguments&) { Input::FeedPointerUp(); });
    commands["type"] = Type;
    commands["back"] = Feeding([](const Arguments&) { Input::FeedKey(Key::Back); });
}

} // namespace Playtest

#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Game {

class TutorialElement;

using TutorialProgressHandler = std::function<void(TutorialElement& tutorial)>;

/// Where a tutorial belongs: 0 on the classic menu and the upgrade panel, 1 on the three-row menu. `Step` is only
/// reported.
struct TutorialInfo {
    int Type = 0;
    int Step = 0;
};

/// One tutorial, which raises its target above a dimmed screen and ends when the player taps it. Its id is stored
/// once it has been done, so it never runs again.
class TutorialElement : public Engine::Component {
public:
    TutorialInfo Info;

    /// An empty or blank id takes a new unique one.
    void SetId(std::string id);
    const std::string& GetId() const { return _id; }

    void Initiate(TutorialProgressHandler started, TutorialProgressHandler completed);

    /// A popup is open or waiting, or an overlay is open.
    static bool IsBlocked();

    /// The sorting order that lifts a target above everything.
    static constexpr int HighlightOrder = 990;

protected:
    virtual void InitiateTutorial() = 0;
    void Started();
    void Completed();

    /// Lifts the target above the dimmed screen, or lets it down again.
    static void Highlight(Engine::SceneObject& target, bool on);

private:
    std::string _id;
    TutorialProgressHandler _started;
    TutorialProgressHandler _completed;
};

} // namespace Game

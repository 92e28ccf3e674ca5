#pragma once

#include "framework/SingletonBehaviour.h"
#include "progression/tutorials/TutorialElement.h"

#include <vector>

namespace Game {

/// Teaches the upgrade screens. Once upgrades are open, the first menu to open starts the first tutorial of its kind
/// that is not done yet, and each that ends starts the next of the same kind.
class TutorialController : public Orvanta::SingletonBehaviour<TutorialController> {
public:
    /// In the order in which they run.
    std::vector<Engine::Ref<TutorialElement>> Tutorials;

    /// The first listed tutorial of that kind, for a view that holds its target; none without one.
    template <std::derived_from<TutorialElement> T>
    static T* Find() {
        const Engine::Ref<TutorialController> controller = TryInstance();
        for (const Engine::Ref<TutorialElement>& tutorial :
             controller ? controller->Tutorials : decltype(Tutorials){}) {
            if (T* found = dynamic_cast<T*>(tutorial.Get()))
                return found;
        }
        return nullptr;
    }

    static void Initialize();
    static bool ShouldInitialize();
    static bool ShouldEnable();

    static bool Initialized();
    static bool Enabled();
    static bool TutorialActive();     ///< A tutorial shows.
    static bool TutorialInProgress(); ///< A tutorial shows, or waits for its screen.

    static void StartTutorial(TutorialElement* tutorial);
    /// For a tutorial that cannot show: it is not done, and nothing waits for it any more.
    static void AbandonTutorial();
    static TutorialElement* GetFirstAvailableTutorial(int tutorialType);
    static int AvailableTutorialCount();
    /// For a player who upgraded before the tutorials existed.
    static void MarkAllTutorialsCompleted();

    /// A tutorial is due and waits for its screen; it has shown; it has been done.
    static inline Engine::StaticEvent<TutorialElement&> WaitingForStart;
    static inline Engine::StaticEvent<TutorialElement&> StepStarted;
    static inline Engine::StaticEvent<TutorialElement&> StepCompleted;

private:
    static void CheckAndStart();
    static void OnPanelOpened(const std::string& contentType);
    static bool IsCompleted(const TutorialElement& tutorial);
};

} // namespace Game

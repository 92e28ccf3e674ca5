// Many matches in one run, with the memory and the engine's counts taken at the menu after each.

#include "Soak.h"

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routines.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "framework/OrvObjectPoolManager.h"
#include "playtest/Driver.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>

namespace Soak {

using namespace Engine;

namespace {

/// What is counted, in the order printed. The objects are those in use; those waiting in the object pools are
/// counted apart, with the copies in the largest pool, and so are the views that have been built.
constexpr std::array<const char*, 10> Names = {"memory MB", "objects", "pooled",   "largest pool", "views",
                                               "colliders", "bodies",  "routines", "tweens",       "subscriptions"};
constexpr size_t Views = 4;

/// How far a count may rise after the warm-up and still be level: a share of it, and at least this many. The pools
/// fill whenever a template is first used, such as a hat that no team has worn yet, and a pool only gains a copy
/// when all of its copies are in use at once, so only the largest pool is held level. A view is built when it first
/// opens and kept, so the counts are held level from the last match that built one.
constexpr double Drift = 0.02;
constexpr double NotJudged = -1;
constexpr std::array<double, Names.size()> Slack = {24, 50, NotJudged, 4, NotJudged, 4, 4, 8, 8, 50};

using Counts = std::array<double, Names.size()>;

#ifdef __SANITIZE_ADDRESS__
/// AddressSanitizer holds freed memory back on purpose, so only the counts tell.
constexpr bool WatchesMemory = false;
#else
constexpr bool WatchesMemory = true;
#endif

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The views that the three managers have built, in every variation.
int CountBuiltViews() {
    int built = 0;
    const auto add = [&](const Ref<Orvanta::ContentManagerBase>& manager) {
        if (!manager)
            return;
        for (const auto& [variation, definitions] : manager->Variations) {
            for (const auto& [contentType, definition] : definitions)
                built += definition.IsBuilt() ? 1 : 0;
        }
    };
    add(Orvanta::Nav::Panel());
    add(Orvanta::Nav::Popup());
    add(Orvanta::Nav::Overlay());
    return built;
}

/// The scene objects and components of a subtree.
int CountSubtree(const SceneObject& object) {
    int count = 1 + static_cast<int>(object.Components().size());
    for (int child = 0; child < object.ChildCount(); ++child)
        count += CountSubtree(object.Child(child));
    return count;
}

Counts Count() {
    const ObjectCounts objects = CountObjects();
    const PhysicsWorld& physics = Global<PhysicsWorld>();
    return {ResidentMegabytes(),
            static_cast<double>(objects.InUse),
            static_cast<double>(objects.Pooled),
            static_cast<double>(objects.LargestPool),
            static_cast<double>(CountBuiltViews()),
            static_cast<double>(physics.Colliders().size()),
            static_cast<double>(physics.BodyCount()),
            static_cast<double>(Routines::Count()),
            static_cast<double>(Tween::Count()),
            static_cast<double>(EventBase::HeldCount())};
}

} // namespace

ObjectCounts CountObjects() {
    // The waiting copies hang under the pools' container; a copy bears its template's name.
    ObjectCounts counts;
    std::map<std::string, int> copies;
    for (const SceneObject* root : Scene::Roots()) {
        if (root->Name() != Orvanta::OrvObjectPoolManager::ContainerName)
            continue;
        for (int child = 0; child < root->ChildCount(); ++child) {
            counts.Pooled += CountSubtree(root->Child(child));
            counts.LargestPool = std::max(counts.LargestPool, ++copies[root->Child(child).Name()]);
        }
    }
    counts.InUse = Object::Count() - counts.Pooled;
    return counts;
}

int ManyMatches(const MatchRun& run) {
    const std::filesystem::path profile = MakeFolder("velotrix-matches");
    WritePreferences(profile, ReadyPlayer(5));
    std::unique_ptr<Playtest::Driver> driver = StartGame({.Profile = profile, .Seed = run.Seed});
    std::vector<Counts> counts;
    std::string fault;
    for (int match = 1; match <= run.Matches && fault.empty(); ++match) {
        if (const std::optional<std::string> failed = PlayThrough(*driver))
            fault = fmt::format("match {}: {}", match, *failed);
        else if (Log::CaughtCount() > 0)
            fault = fmt::format("match {}: the game caught an exception", match);
        // A few seconds at the menu, for what ends after a view's exit.
        Do(*driver, "wait 3");
        counts.push_back(Count());
    }

    std::cout << fmt::format("{:>6}", "match");
    for (const char* name : Names)
        std::cout << fmt::format(" {:>13}", name);
    std::cout << '\n';
    const auto print = [&](size_t index) {
        std::cout << fmt::format("{:>6}", index + 1);
        for (const double value : counts[index])
            std::cout << fmt::format(" {:>13.1f}", value);
        std::cout << '\n';
    };
    const auto builtView = [&](size_t index) { return index > 0 && counts[index][Views] > counts[index - 1][Views]; };
    for (size_t index = 0; index < counts.size(); ++index) {
        if (index < 10 || (index + 1) % 25 == 0 || index + 1 == counts.size() || builtView(index))
            print(index);
    }

    // Pools and caches may fill up slowly at first; from half way on, and from the last view built, nothing may rise
    // any more.
    size_t level = std::max(static_cast<size_t>(run.WarmUp), counts.size() / 2) - 1;
    for (size_t index = level + 1; index < counts.size(); ++index)
        level = builtView(index) ? index : level;
    if (fault.empty() && counts.size() > level + 1) {
        for (size_t name = WatchesMemory ? 0 : 1; name < Names.size(); ++name) {
            if (Slack[name] == NotJudged)
                continue;
            const double base = counts[level][name];
            double highest = base;
            for (size_t index = level; index < counts.size(); ++index)
                highest = std::max(highest, counts[index][name]);
            if (highest > base + std::max(Slack[name], base * Drift))
                fault += fmt::format("{} rose from {:.1f} after match {} to {:.1f}\n", Names[name], base, level + 1,
                                     highest);
        }
    }
    driver.reset();
    std::filesystem::remove_all(profile);
    if (!fault.empty()) {
        std::cout << fault << (fault.ends_with('\n') ? "" : "\n");
        return EXIT_FAILURE;
    }
    std::cout << fmt::format("{} matches: every count{} level from match {} on\n", counts.size(),
                             WatchesMemory ? " and the memory" : "", level + 1);
    return EXIT_SUCCESS;
}

} // namespace Soak

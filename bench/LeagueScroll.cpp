#include "Runs.h"

#include "backend/OrvGm.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "leagues/LeaderboardController.h"
#include "leagues/views/LeaderboardCellView.h"
#include "leagues/views/LeaderboardElement.h"
#include "leagues/views/LeaderboardPopup.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "playtest/Driver.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Bench {

using namespace Engine;

namespace {

constexpr int LeagueRows = 10'000;
constexpr int Flicks = 12;
constexpr int FlickFrames = 8; ///< Of the finger on the glass; the list coasts after.
constexpr int CoastFrames = 22;
constexpr float FlickStep = 50; ///< Window pixels a frame, so that the finger stays on the list.

} // namespace

MatchRecord ScrollLeague(Playtest::Driver& driver, std::uint64_t seed) {
    Expect(driver, "tap League");
    Expect(driver, "until LeaderboardPopup 10");
    const Engine::Ref<Game::LeaderboardPopup> popup = Orvanta::Nav::Popup()->ActiveView().As<Game::LeaderboardPopup>();
    if (!popup || popup->Elements().empty() || !popup->Elements().front()->IsReady())
        throw std::runtime_error("the leagues have no list");
    Game::LeaderboardScrollerElement& list = *popup->Elements().front()->Scroller;
    Game::LeaderboardScrollerElement::Rows rows;
    for (int index = 0; index < LeagueRows; ++index) {
        auto row = std::make_shared<Game::LeagueEntryData>();
        row->PlayerId = index == LeagueRows / 2 ? Orvanta::OrvGm::PlayerId() : 1'000'000 + index;
        row->PlayerName = fmt::format("RIVAL{}", index + 1);
        row->PlayerRank = static_cast<std::uint32_t>(index + 1);
        row->PlayerScore = static_cast<float>(LeagueRows - index);
        row->CountryFlag = Game::LeaderboardController::Instance()->CountryFlags.GetFlag("FI");
        rows.push_back(std::move(row));
    }
    list.Initialize(rows, LeagueRows / 2, false, -1, -1, true, true);
    list.InitPlayerCellClone();
    for (int frame = 0; frame < FramesPerTap; ++frame)
        DrawFrame(driver);

    MatchRecord record;
    record.Seed = seed;
    const Rect area = list.RectTransform().WorldRect();
    const Vec2 middle{area.Center().x, static_cast<float>(Screen::Size().y) - area.Center().y};
    // The list's own views and its pinned row; the other tabs have lists of their own.
    SceneObject& tab = *list.Owner().Parent();
    const auto rowViews = [&tab] {
        return static_cast<int>(tab.GetAllInChildren<Game::LeaderboardCellView>(Search::All).size());
    };
    for (int flick = 0; flick < Flicks; ++flick) {
        const float direction = flick % 6 < 3 ? -1.0f : 1.0f; // three towards the top, three back, twice
        Vec2 finger = middle - Vec2(0, direction * FlickStep * FlickFrames / 2);
        Input::FeedPointerDown(finger);
        for (int frame = 0; frame < FlickFrames; ++frame) {
            finger.y += direction * FlickStep;
            Input::FeedPointerMove(finger);
            TimedFrame(driver, record);
        }
        Input::FeedPointerUp();
        for (int frame = 0; frame < CoastFrames; ++frame) {
            TimedFrame(driver, record);
            record.RowViews = std::max(record.RowViews, rowViews());
        }
    }
    return record;
}

} // namespace Bench

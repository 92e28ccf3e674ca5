/*
 * Draws falling scraps of paper without storing any of them. OnEnable notes the time, and Draw
 * works out each scrap's place, turn and opacity from the age since then and a generator restarted
 * with the same seed.
 */
#include "content/ui/theme/Confetti.h"

#include "content/ui/theme/Widgets.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList2D.h"

namespace Game {
using namespace Engine;

namespace {

constexpr std::array PaperColors{Theme::Gold, Theme::Red, Theme::Blue, Theme::Green, Theme::White, Theme::Purple};
constexpr Vec2 HalfSize{9, 17};
constexpr float SwayWidth = 36.0f;
constexpr float FadingShare = 0.2f; ///< Of the fall, at its end.

} // namespace

void Confetti::OnEnable() {
    _startedAt = Time::RealTime();
}

void Confetti::Draw(DrawList2D& list, float opacity) {
    const Rect area = Area().LocalRect();
    const auto age = static_cast<float>(Time::RealTime() - _startedAt);
    // The same numbers in every frame, and none of the game's own: each scrap is a function of time.
    RandomGenerator scraps(1);
    // Each scrap takes all its random numbers before it can be skipped; skipping earlier would
    // shift the numbers of those after it.
    for (int index = 0; index < Count; ++index) {
        const float across = scraps.Range(0.0f, 1.0f);
        const float fallSeconds = scraps.Range(2.2f, 3.6f);
        // The offset staggers the starts. With an age of 3, a fall of 3 seconds and an offset of
        // 0.2, the scrap is 0.8 of the way down.
        const float falls = age / fallSeconds - scraps.Range(-0.1f, Loops ? 0.9f : 0.3f);
        const float phase = scraps.Range(0.0f, 2 * Math::Pi) + age * scraps.Range(2.0f, 4.0f);
        if (falls < 0 || (!Loops && falls > 1))
            continue;

        const float fallen = Math::Repeat(falls, 1);
        const Vec2 center(area.Min.x + across * area.Width() + std::sin(phase) * SwayWidth,
                          area.Max.y - fallen * area.Height());
        const Vec2 direction(std::cos(phase * 0.7f), std::sin(phase * 0.7f));
        const Vec2 width = direction * HalfSize.x;
        // The cosine shrinks the length through zero and back, which looks like a scrap turning
        // over.
        const Vec2 length = Vec2(-direction.y, direction.x) * HalfSize.y * std::cos(phase * 1.6f);
        // At 0.9 of the fall this gives 0.1 / 0.2, half the opacity.
        const float alpha = opacity * Math::Clamp01((1 - fallen) / FadingShare);
        const Color color = PaperColors[static_cast<size_t>(index) % PaperColors.size()].WithAlpha(alpha);

        const auto corner = [&](Vec2 offset) {
            const Vec2 point = Owner().LocalToWorld(Vec3(center + offset, 0));
            // The draw list counts y down from the top, hence the flip.
            return Vertex2D{{point.x, static_cast<float>(Screen::Height()) - point.y}, {}, color};
        };
        list.AddQuad(nullptr,
                     {corner(width + length), corner(width - length), corner(-width - length), corner(length - width)});
    }
}

Built<Confetti> AddConfetti(Node parent) {
    return AddGroup(parent, "Confetti").Add<Confetti>();
}

} // namespace Game

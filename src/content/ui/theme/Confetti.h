#pragma once

#include "content/ui/theme/Node.h"
#include "engine/ui/Graphic.h"

namespace Game {

/// Paper that flutters down through its rectangle, from the moment it is enabled.
class Confetti : public Engine::Graphic {
public:
    int Count = 60;
    bool Loops = true; ///< Otherwise one shower falls.

    void OnEnable() override;
    void Draw(Engine::DrawList2D& list, float opacity) override;

private:
    double _startedAt = 0.0;
};

/// Fills its parent.
Built<Confetti> AddConfetti(Node parent);

} // namespace Game

#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

class Texture;

/// Shows the `ParticleSystem` on its object inside a view. The object's scale says how many layout units one of the
/// system's units is, and its rectangle must cover the particles' flight, as nothing is drawn while that is out of
/// sight. Leave the system without a material, or it shows in the 3D picture too.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(std::shared_ptr<Texture> picture) : _picture(std::move(picture)) {}

    void Draw(DrawList2D& list, float opacity) override;

private:
    std::shared_ptr<Texture> _picture;
};

} // namespace Engine

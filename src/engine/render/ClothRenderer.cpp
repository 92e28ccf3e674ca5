/*
 * Turns the cloth's grid of points into quads, worked out afresh from the current points on each
 * `Submit`.
 */
#include "engine/render/ClothRenderer.h"

#include "engine/physics/Cloth.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void ClothRenderer::Submit(RenderQueue& queue, const Viewpoint& /*viewpoint*/) const {
    const Cloth& cloth = Owner().Require<Cloth>();
    const int columns = cloth.Columns();
    // Points lie row by row, so 12 points in 4 columns make 3 rows and 3 by 2 quads. A single row
    // or column draws nothing.
    const int rows = static_cast<int>(cloth.Points().size()) / columns;
    const auto corner = [&](int column, int row) {
        return TexturedVertex(Owner().LocalToWorld(cloth.Points()[row * columns + column]), Vec2(column, row),
                              Colors::White);
    };
    for (int row = 1; row < rows; ++row) {
        // Both loops start at 1 because each quad reaches back to the previous column and row.
        for (int column = 1; column < columns; ++column)
            queue.AddQuad(Surface, {corner(column - 1, row - 1), corner(column, row - 1), corner(column, row),
                                    corner(column - 1, row)});
    }
}

} // namespace Engine

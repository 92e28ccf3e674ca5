/*
 * Uploads a whole 2D list at once and draws its batches in list order, so later ones lie over
 * earlier ones. Each batch picks its shader variant by whether it has an image and a rounded mask,
 * and sets its own scissor.
 */
#include "engine/render/gl/OverlayPass.h"

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlBuffers.h"
#include "engine/render/gl/TextureCache.h"

#include <cstddef>

namespace Engine {
namespace {

// The bits follow the order of the keywords given to _shaders, so the two have to change together.
enum OverlayFeature : unsigned { Textured = 1, Masked = 2 };
enum OverlayUniform : GLint { ScreenSize = 0, Mask = 1, CornerRadius = 2 };

void SetScissor(const std::optional<ClipArea>& area, int height) {
    if (!area) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec2 min(glm::round(area->Min));
    const glm::ivec2 max(glm::round(area->Max));
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom, while the areas count from the top. With a height of
    // 100, an area from 10 to 30 gives a box that starts at 70 and is 20 high.
    glScissor(min.x, height - max.y, max.x - min.x, max.y - min.y);
}

} // namespace

bool OverlayPass::IsStillLifeToCome(const std::shared_ptr<Texture>& image) const {
    // A null image or a plain texture gives null here, so its batch is drawn.
    const auto* picture = dynamic_cast<const RenderTexture*>(image.get());
    return picture != nullptr && picture->Subject() && !_textures.Holds(image);
}

OverlayPass::OverlayPass(TextureCache& textures) : _textures(textures), _shaders("overlay", {"TEXTURED", "MASKED"}) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    DescribeVertices(sizeof(Vertex2D), {{2, GL_FLOAT, offsetof(Vertex2D, Position)},
                                        {2, GL_FLOAT, offsetof(Vertex2D, Uv)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex2D, Tint)}});
}

void OverlayPass::Draw(const DrawList2D& list, int width, int height) {
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    FillBuffer(GL_ARRAY_BUFFER, list.Vertices(), GL_STREAM_DRAW);

    for (const DrawList2D::Batch& batch : list.Batches()) {
        if (IsStillLifeToCome(batch.Image)) {
            continue;
        }
        const std::optional<ClipArea>& mask = batch.Clip.RoundedMask;
        _shaders.Use((batch.Image ? Textured : 0U) | (mask ? Masked : 0U));
        glUniform2f(ScreenSize, static_cast<float>(width), static_cast<float>(height));
        if (mask) {
            const Vec2 center = (mask->Min + mask->Max) / 2.0f;
            const Vec2 half = mask->Max - center;
            glUniform4f(Mask, center.x, center.y, half.x, half.y);
            // A radius beyond half the shorter side is cut to it: 16 becomes 10 in a mask of 80 by
            // 20.
            glUniform1f(CornerRadius, std::min({mask->CornerRadius, half.x, half.y}));
        }
        if (batch.Image) {
            _textures.Bind(batch.Image);
        }
        SetScissor(batch.Clip.Scissor, height);
        glDrawArrays(GL_TRIANGLES, batch.FirstVertex, batch.VertexCount);
    }
    // The scissor would also limit a later glClear, so it must not stay on.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Engine

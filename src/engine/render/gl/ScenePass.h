#pragma once

#include "engine/render/RenderQueue.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/gl/GpuPass.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/ShaderFamily.h"

#include <unordered_set>

namespace Engine {

class TextureCache;

/// Draws one 3D picture into the bound target: opaque meshes, the sky, shadows, then everything see-through.
class ScenePass {
public:
    /// The sources of the meshes that one picture of a series showed close up, so that the next knows them again.
    using CloseUps = std::unordered_set<int>;

    /// What the picture is drawn into.
    struct Canvas {
        int Width = 0;
        int Height = 0;
        bool TopRowFirst = false;  ///< As textures are stored; a window has its bottom row first.
        float DetailFactor = 1.0f; ///< Below 1, meshes must be larger on the screen to get their fine form, but for
                                   ///< close-ups.
        float Stretch = 1.0f;      ///< Screen pixels that each pixel of the picture covers when it is shown.
        /// Those of the last picture of its series, replaced by this one's; none for a picture judged alone.
        CloseUps* LastCloseUps = nullptr;
    };

    explicit ScenePass(TextureCache& textures);

    void Draw(const RenderQueue& queue, const Viewpoint& viewpoint, const Canvas& canvas);

    void Sweep() {
        _meshes.Sweep();
        _gpu.Sweep();
    }

private:
    /// A mesh that is in view.
    struct Visible {
        const RenderQueue::MeshItem* Item;
        MeshDetail Detail;
        float Radius;
        float Distance;
    };

    /// What is in view, and the sources of what of it is seen close up.
    struct Culled {
        std::vector<Visible> Meshes;
        CloseUps SeenCloseUp;
    };

    Culled Cull(const RenderQueue& queue, const Canvas& canvas) const;
    /// Whether a mesh of which one unit spans that share of the picture's height is seen close up.
    static bool IsCloseUp(float share, const RenderQueue::MeshItem& item, const Canvas& canvas);
    void DrawOpaque(const RenderQueue& queue, std::vector<Visible> meshes);
    void DrawSky();
    void DrawShadows(const std::vector<Visible>& meshes);
    void DrawHiddenParts(const std::vector<Visible>& meshes);
    void DrawSeeThrough(const RenderQueue& queue, const std::vector<Visible>& meshes);

    void UseMaterial(const Material& material, bool skinned);
    void DrawMesh(const RenderQueue::MeshItem& item, MeshDetail detail);
    void DrawLoose(const RenderQueue::LooseItem& item);

    TextureCache& _textures;
    MeshCache _meshes;
    GpuPass _gpu;
    ShaderFamily _surfaceShaders;
    ShaderFamily _skyShader;
    GlObject _noVertices = GlObject::VertexArray();

    Viewpoint _viewpoint;
    Mat4 _worldToClip{1.0f};
};

} // namespace Engine

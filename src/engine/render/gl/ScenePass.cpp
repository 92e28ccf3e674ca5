#include "engine/render/gl/ScenePass.h"

#include "engine/render/gl/TextureCache.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

enum SurfaceFeature : unsigned { Skinned = 1, Lit = 2, Textured = 4, Shadow = 8 };
enum SurfaceUniform : GLint { WorldToClip = 0, Tint = 1, ToSun = 2, HighlightNormal = 3, ToWorld = 8 };
enum SkyUniform : GLint { ClipToDirection = 0, Overhead = 1, Horizon = 2 };

/// A mesh gets its finer forms once one of its units is this many pixels long where it stands.
constexpr float NearDetailPixels = 60.0f;
constexpr float CloseDetailPixels = 115.0f;
/// A mesh takes its far form once a unit is at most this long even at its nearest point.
constexpr float FarDetailPixels = NearDetailPixels / 2.0f;
/// A mesh is seen close up once a unit spans this share of the picture's height, as a figure does on the menu, in the
/// item shop and while the camera comes down from the menu's as the versus screen opens, but not the smaller figures
/// of play.
constexpr float CloseUpShare = 0.06f;
/// A close-up stays one until a unit spans less than this, so that a figure that sways about the line, or a camera that
/// comes to rest on it, does not change its form from one picture to the next.
constexpr float CloseUpLeavingShare = 0.055f;

/// Bones swing limbs beyond the ball that holds the resting mesh, and a shadow falls beside its caster.
constexpr float CullingSlack = 2.0f;

/// Shadows lie just above the ground and whatever is painted on it.
constexpr float ShadowHeight = 0.035f;
constexpr Color ShadowColor{0.03f, 0.10f, 0.20f, 0.28f};

constexpr float HiddenPartOpacity = 0.45f;

/// A software renderer sorts a whole batch of draws into its tiles before any of its threads shades a pixel of it, so
/// the opaque meshes go to it in parts of this many: its threads shade one part while the next is sorted.
constexpr int DrawsPerHandOver = 20;

Vec4 Premultiplied(const Color& color) {
    return {Vec3(color.R, color.G, color.B) * color.A, color.A};
}

void SetUniform(GLint location, const Mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void SetUniform(GLint location, const Vec4& value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}

void SetUniform(GLint location, const Vec3& value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}

bool InView(const Mat4& worldToClip, Vec3 center, float radius) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec4 plane = glm::row(worldToClip, 3) + side * glm::row(worldToClip, axis);
            if (glm::dot(plane, Vec4(center, 1.0f)) < -radius * glm::length(Vec3(plane))) {
                return false;
            }
        }
    }
    return true;
}

/// `unitPixels` where the mesh stands, `nearestUnitPixels` at its point nearest to the eye.
MeshDetail DetailFor(float unitPixels, float nearestUnitPixels) {
    if (unitPixels > CloseDetailPixels)
        return MeshDetail::Close;
    if (unitPixels > NearDetailPixels)
        return MeshDetail::Near;
    return nearestUnitPixels > FarDetailPixels ? MeshDetail::Distant : MeshDetail::Far;
}

/// The form of a mesh's shadow.
MeshDetail Coarser(MeshDetail detail) {
    return detail >= MeshDetail::Distant ? MeshDetail::Silhouette
                                         : static_cast<MeshDetail>(static_cast<int>(detail) + 1);
}

/// Slides every point along the light onto the ground.
Mat4 OntoGround(Vec3 lightDirection) {
    const Vec3 slide = lightDirection / lightDirection.y;
    Mat4 matrix(1.0f);
    matrix[1] = Vec4(-slide.x, 0.0f, -slide.z, 0.0f);
    matrix[3] = Vec4(slide * ShadowHeight, 1.0f);
    return matrix;
}

} // namespace

ScenePass::ScenePass(TextureCache& textures)
    : _textures(textures), _surfaceShaders("surface", {"SKINNED", "LIT", "TEXTURED", "SHADOW"}), _skyShader("sky", {}) {
}

void ScenePass::Draw(const RenderQueue& queue, const Viewpoint& viewpoint, const Canvas& canvas) {
    _gpu.Run(queue.GpuWork());
    _viewpoint = viewpoint;
    _worldToClip = viewpoint.WorldToClip(static_cast<float>(canvas.Width) / static_cast<float>(canvas.Height));
    if (canvas.TopRowFirst) {
        _worldToClip = glm::scale(Mat4(1.0f), Vec3(1.0f, -1.0f, 1.0f)) * _worldToClip;
    }
    glFrontFace(canvas.TopRowFirst ? GL_CCW : GL_CW);

    const Vec4 background = Premultiplied(viewpoint.Sky ? viewpoint.Sky->HorizonTint : viewpoint.Background);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);

    Culled culled = Cull(queue, canvas);
    if (canvas.LastCloseUps)
        *canvas.LastCloseUps = std::move(culled.SeenCloseUp);
    const std::vector<Visible>& meshes = culled.Meshes;
    _meshes.UploadLoose(queue.LooseVertices());
    DrawOpaque(queue, meshes);
    glDepthMask(GL_FALSE);
    DrawSky();

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (viewpoint.Shadows) {
        DrawShadows(meshes);
    }
    DrawSeeThrough(queue, meshes);
    DrawHiddenParts(meshes);
    for (const GpuDraw& draw : queue.GpuDraws())
        _gpu.Draw(draw, _worldToClip);
    glDisable(GL_DEPTH_TEST);
}

ScenePass::Culled ScenePass::Cull(const RenderQueue& queue, const Canvas& canvas) const {
    const float focalLength =
        static_cast<float>(canvas.Height) / 2.0f / std::tan(glm::radians(_viewpoint.FieldOfView) / 2.0f);
    Culled culled;
    for (const RenderQueue::MeshItem& item : queue.Meshes()) {
        const Mesh::Extent& extent = item.Shape->BoundingBall();
        const glm::mat3 axes(item.ToWorld);
        const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
        const Vec3 center(item.ToWorld * Vec4(extent.Center, 1.0f));
        const float radius = extent.Radius * scale;
        if (scale == 0.0f || !InView(_worldToClip, center, radius + CullingSlack)) {
            continue;
        }
        const float distance = glm::distance(center, _viewpoint.Position);
        const float unitPixels = focalLength * scale / std::max(distance, radius);
        // Inside the ball, some of the mesh may be as near as can be.
        const float nearestUnitPixels =
            distance > radius ? focalLength * scale / (distance - radius) : std::numeric_limits<float>::infinity();
        // Coarse forms for longer spare the work of many small things; a close-up is a single thing that fills much of
        // the screen, and keeps the form that it has at the highest quality, drawn at the screen's own size.
        const bool closeUp = IsCloseUp(unitPixels / static_cast<float>(canvas.Height), item, canvas);
        if (closeUp && item.Source != 0)
            culled.SeenCloseUp.insert(item.Source);
        const float factor = closeUp ? std::max(canvas.DetailFactor, canvas.Stretch) : canvas.DetailFactor;
        culled.Meshes.push_back({&item, DetailFor(unitPixels * factor, nearestUnitPixels * factor), radius, distance});
    }
    return culled;
}

bool ScenePass::IsCloseUp(float share, const RenderQueue::MeshItem& item, const Canvas& canvas) {
    const bool wasCloseUp = canvas.LastCloseUps && item.Source != 0 && canvas.LastCloseUps->contains(item.Source);
    return share >= (wasCloseUp ? CloseUpLeavingShare : CloseUpShare);
}

void ScenePass::DrawOpaque(const RenderQueue& queue, std::vector<Visible> meshes) {
    // Small things stand in front of large ones, so drawing them first spares shading the pixels they hide.
    std::ranges::stable_sort(meshes, {}, &Visible::Radius);
    glEnable(GL_CULL_FACE);
    int drawn = 0;
    for (const Visible& mesh : meshes) {
        if (mesh.Item->Surface->Blend == Blending::Opaque) {
            UseMaterial(*mesh.Item->Surface, !mesh.Item->Bones.empty());
            DrawMesh(*mesh.Item, mesh.Detail);
            if (++drawn % DrawsPerHandOver == 0)
                glFlush();
        }
    }
    glDisable(GL_CULL_FACE);
    for (const RenderQueue::LooseItem& item : queue.LooseItems()) {
        if (item.Surface->Blend == Blending::Opaque) {
            DrawLoose(item);
        }
    }
    glFlush();
}

void ScenePass::DrawSky() {
    // Below the horizon the sky is the colour that the picture was cleared to.
    const Vec3 upperEdge =
        _viewpoint.Rotation * Vec3(0.0f, std::tan(glm::radians(_viewpoint.FieldOfView) / 2.0f), 1.0f);
    if (!_viewpoint.Sky || upperEdge.y <= 0.0f) {
        return;
    }
    _skyShader.Use();
    SetUniform(ClipToDirection, glm::inverse(_worldToClip * glm::translate(Mat4(1.0f), _viewpoint.Position)));
    SetUniform(Overhead, Premultiplied(_viewpoint.Sky->Tint));
    SetUniform(Horizon, Premultiplied(_viewpoint.Sky->HorizonTint));
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScenePass::DrawShadows(const std::vector<Visible>& meshes) {
    // Each caster is drawn again, flattened onto the ground; the stencil lets every pixel darken only once.
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const Mat4 flattened = _worldToClip * OntoGround(_viewpoint.SunDirection);
    // With every pixel darkened once, in one colour, the order does not show: rigid casters go first, then the
    // skinned ones, and each program is set up once rather than for every caster.
    for (const bool skinned : {false, true}) {
        _surfaceShaders.Use(skinned ? Shadow | Skinned : Shadow);
        SetUniform(WorldToClip, flattened);
        SetUniform(Tint, Premultiplied(ShadowColor));
        for (const Visible& mesh : meshes) {
            if (mesh.Item->CastsShadow && mesh.Item->Bones.empty() != skinned)
                DrawMesh(*mesh.Item, Coarser(mesh.Detail));
        }
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
}

void ScenePass::DrawHiddenParts(const std::vector<Visible>& meshes) {
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_GREATER);
    for (const Visible& mesh : meshes) {
        if (mesh.Item->Surface->ShowsThrough && mesh.Detail >= MeshDetail::Distant) {
            Material faint = *mesh.Item->Surface;
            faint.Tint.A *= HiddenPartOpacity;
            UseMaterial(faint, !mesh.Item->Bones.empty());
            DrawMesh(*mesh.Item, mesh.Detail);
        }
    }
    glDisable(GL_CULL_FACE);
}

void ScenePass::DrawSeeThrough(const RenderQueue& queue, const std::vector<Visible>& meshes) {
    struct Layer {
        int Order;
        float Distance;
        const Visible* Rigid;
        const RenderQueue::LooseItem* Loose;
    };
    std::vector<Layer> layers;
    for (const Visible& mesh : meshes) {
        if (mesh.Item->Surface->Blend != Blending::Opaque) {
            layers.push_back({mesh.Item->Surface->Order, mesh.Distance, &mesh, nullptr});
        }
    }
    for (const RenderQueue::LooseItem& item : queue.LooseItems()) {
        if (item.Surface->Blend != Blending::Opaque) {
            const Vec3 position = queue.LooseVertices()[item.FirstVertex].Position;
            layers.push_back({item.Surface->Order, glm::distance(position, _viewpoint.Position), nullptr, &item});
        }
    }
    std::ranges::stable_sort(layers, {}, [](const Layer& layer) { return std::pair(layer.Order, -layer.Distance); });

    for (const Layer& layer : layers) {
        if (layer.Loose != nullptr) {
            glDisable(GL_CULL_FACE);
            DrawLoose(*layer.Loose);
        } else {
            const Material& surface = *layer.Rigid->Item->Surface;
            if (surface.BothSides)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            UseMaterial(surface, !layer.Rigid->Item->Bones.empty());
            DrawMesh(*layer.Rigid->Item, layer.Rigid->Detail);
        }
    }
    glDisable(GL_CULL_FACE);
}

void ScenePass::UseMaterial(const Material& material, bool skinned) {
    const bool lit = material.Light == Shading::Lit;
    _surfaceShaders.Use((skinned ? Skinned : 0U) | (lit ? Lit : 0U) | (material.Image ? Textured : 0U));
    SetUniform(WorldToClip, _worldToClip);

    // A premultiplied colour without alpha adds to what is behind it and hides none of it.
    Vec4 tint = Premultiplied(material.Tint);
    if (material.Blend == Blending::Additive) {
        tint.a = 0.0f;
    }
    SetUniform(Tint, tint);

    if (lit) {
        const Vec3 toSun = -glm::normalize(_viewpoint.SunDirection);
        SetUniform(ToSun, toSun);
        SetUniform(HighlightNormal, Math::Normalized(toSun + _viewpoint.Rotation * Vec3(0.0f, 0.0f, -1.0f)));
    }
    if (material.Image) {
        _textures.Bind(material.Image);
    }
}

void ScenePass::DrawMesh(const RenderQueue::MeshItem& item, MeshDetail detail) {
    if (item.Bones.empty()) {
        SetUniform(ToWorld, item.ToWorld);
    } else {
        const int boneCount = std::min(static_cast<int>(item.Bones.size()), MaxMeshBones);
        glUniformMatrix4fv(ToWorld, boneCount, GL_FALSE, glm::value_ptr(item.Bones.front()));
    }
    _meshes.Draw(item.Shape, detail);
}

void ScenePass::DrawLoose(const RenderQueue::LooseItem& item) {
    UseMaterial(*item.Surface, false);
    SetUniform(ToWorld, Mat4(1.0f));
    _meshes.DrawLoose(item.FirstVertex, item.VertexCount);
}

} // namespace Engine

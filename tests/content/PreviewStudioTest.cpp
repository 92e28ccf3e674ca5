/*
 * Checks that the dressed preview body is drawn by one camera alone, and only while a view shows
 * it. The test finds that camera through the render texture behind the view's picture, then sorts
 * the meshes each camera collects by their distance from the body. Opening and closing the view on
 * the container switches the camera, and frames are run after each before looking again.
 */
#include "content/cameras/PreviewStudio.h"
#include "characters/PlayerBodyBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LiveList.h"
#include "match/SceneController.h"
#include "screens/elements/PlayerRenderModelContainerBehaviour.h"
#include "screens/elements/PreviewModel.h"
#include "support/MatchTest.h"

namespace {

using namespace Engine;
using namespace Game;

class PreviewStudioTest : public MatchTest {};

/// How many of the meshes that the camera shows stand at the preview body's place, and how many elsewhere.
std::pair<int, int> NearAndFar(const Camera& camera, Vec3 model) {
    RenderQueue queue;
    camera.Collect(queue);
    int nearModel = 0;
    // The last column of ToWorld is the mesh's position, so anything within 5 units counts as the
    // body. With meshes at distances 0, 1.8 and 40 the result is {2, 1}.
    for (const RenderQueue::MeshItem& mesh : queue.Meshes())
        nearModel += glm::distance(Vec3(mesh.ToWorld[3]), model) < 5.0f ? 1 : 0;
    return {nearModel, static_cast<int>(queue.Meshes().size()) - nearModel};
}

Camera* CameraDrawingInto(const std::shared_ptr<Sprite>& picture) {
    for (Camera* camera : LiveList<Camera>::All()) {
        // Cameras without a target are passed over first, so that a picture whose Source is still
        // null cannot match one of them. The picture itself must not be null.
        if (camera->Target && camera->Target == picture->Source)
            return camera;
    }
    return nullptr;
}

// The body that views dress stands apart: only the camera of an open view sees it, hat included, and that camera sees
// nothing of the pitch.
TEST_F(PreviewStudioTest, OnlyTheCameraOfAnOpenViewSeesTheDressedBody) {
    BuildStage();
    const Ref<PlayerBodyBehaviour> model = SceneController::Instance()->PlayerModel;
    ASSERT_TRUE(model);
    SceneObject& studio = *model->Owner().Parent();
    auto& container = studio.Require<PlayerRenderModelContainerBehaviour>();
    DressPreviewModel(3, 2);
    const Vec3 at = model->Owner().Position();

    EXPECT_EQ(CameraDrawingInto(PreviewStudio::Picture("PlayerInfoOverlay")), nullptr) << "off while no view shows it";
    container.OnViewOpening("PlayerInfoOverlay");
    RunFrames();
    Camera* preview = CameraDrawingInto(PreviewStudio::Picture("PlayerInfoOverlay"));
    ASSERT_NE(preview, nullptr);
    const auto [bodyAndHat, pitch] = NearAndFar(*preview, at);
    EXPECT_EQ(bodyAndHat, 2) << "the figure and its hat";
    EXPECT_EQ(pitch, 0);

    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(NearAndFar(*Camera::Main(), at).first, 0) << "the game's camera never sees it, nor its shadow";
    // Guards the zero above: a main camera that collected nothing at all would pass that check
    // too.
    EXPECT_GT(NearAndFar(*Camera::Main(), at).second, 0);

    container.OnViewClosed("PlayerInfoOverlay");
    RunFrames();
    EXPECT_EQ(CameraDrawingInto(PreviewStudio::Picture("PlayerInfoOverlay")), nullptr);
    EXPECT_EQ(PreviewStudio::Picture("MainMenuPanel"), nullptr);
}

} // namespace

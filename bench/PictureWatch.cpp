#include "PictureWatch.h"

#include "content/pitch/PlayingArea.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "match/cameras/CameraController.h"

namespace Bench {

using namespace Engine;
using namespace Game;

void LookThroughCamera(const SceneObject* ball, const SceneObject* human, PictureCounts& counts) {
    const Ref<CameraController> cameras = CameraController::TryInstance();
    if (!cameras)
        return;
    const Camera& camera = cameras->GameCamera();
    ++counts.Frames;
    counts.BallOut += ball && !camera.Shows(ball->Position()) ? 1 : 0;
    counts.HumanOut += human && !camera.Shows(human->Position()) ? 1 : 0;
    counts.PitchUnderHalf += PitchShareOfPicture(camera) < 0.5f ? 1 : 0;
}

} // namespace Bench

#include "PictureWatch.h"

#include "content/cameras/FigureInPicture.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "match/cameras/CameraController.h"
#include "measure/PictureMeasures.h"

#include <algorithm>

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
    // A character behind a stand is as good as out of the picture; a corner flag before his chest is not.
    const auto hidden = [&camera](Vec3 feet) {
        return StadiumHides(camera, feet + Math::Up) && StadiumHides(camera, feet + 2.0f * Math::Up);
    };
    counts.HumanOut += human && (!camera.Shows(human->Position()) || hidden(human->Position())) ? 1 : 0;
    // Held right at the margin, as the cameras hold him where the pitch's edge draws them on, is not crowded.
    counts.HumanCrowded += human && FigureReachInPicture(camera, *human) > 1.001f - PlayMargin ? 1 : 0;
    const float pitch = PitchShareOfPicture(camera);
    counts.PitchUnderHalf += pitch < 0.5f ? 1 : 0;
    counts.LeastPitch = std::min<double>(counts.LeastPitch, pitch);
}

} // namespace Bench

#include "content/cameras/PreviewStudio.h"

#include "characters/PhysicsNames.h"
#include "characters/PlayerBodyBehaviour.h"
#include "content/characters/CharacterAnimation.h"
#include "content/characters/CharacterTemplates.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "match/SceneController.h"
#include "screens/elements/PlayerRenderModelContainerBehaviour.h"

#include <array>
#include <map>

namespace Game::PreviewStudio {

using namespace Engine;

namespace {

/// Beyond the far plane of every camera that looks at the pitch, so that nothing of the one is seen with the other.
constexpr Vec3 StudioPosition{1000.0f, 0.0f, 0.0f};

/// The whole figure, hat included, from a little above and to its right, where the sun's light comes from: its shadow
/// then falls towards the camera and stays under its feet.
struct Shot {
    std::string_view View; ///< The content type of the view that shows it.
    IVec2 Size;            ///< Of the picture, in layout units and in pixels alike.
};

constexpr float Aim = 1.05f; ///< Height of the point looked at.
constexpr float Distance = 8.2f;
constexpr float Yaw = 30.0f; ///< Degrees; 0 looks the figure in the face.
constexpr float Elevation = 9.0f;
constexpr float FieldOfView = 24.0f;

constexpr IVec2 CardPicture{280, 380};
constexpr IVec2 OfferPicture{320, 420};

constexpr std::array Shots{
    Shot{"PlayerInfoOverlay", CardPicture},
    Shot{"PlayerInfoUpgradesOverlay", CardPicture},
    Shot{"PremiumShopStarterPackPanel", OfferPicture},
    Shot{"PremiumShopSantaPackPanel", OfferPicture},
    Shot{"PremiumShopHalloweenPackPanel", OfferPicture},
};

/// The cameras' targets, one for each view, made when a camera or a view first needs one.
struct Pictures {
    std::map<std::string_view, std::shared_ptr<Sprite>> ByView;

    std::shared_ptr<Sprite> For(const Shot& shot) {
        std::shared_ptr<Sprite>& picture = ByView[shot.View];
        if (!picture)
            picture = Sprite::Of(std::make_shared<RenderTexture>(shot.Size.x, shot.Size.y));
        return picture;
    }
};

void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        SetLayerBelow(*child, layer);
}

SceneObject& AddCamera(SceneObject& studio, const Shot& shot) {
    SceneObject& eye = studio.AddChild(std::string(shot.View) + "Camera");
    const Quat rotation = Math::Euler(Elevation, 180.0f + Yaw, 0.0f);
    eye.SetPosition(StudioPosition + Math::Up * Aim - rotation * Math::Forward * Distance);
    eye.SetRotation(rotation);
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = FieldOfView;
    camera.VisibleLayers = Layers::Bit(studio.Layer());
    camera.Target = std::static_pointer_cast<RenderTexture>(Global<Pictures>().For(shot)->Source);
    eye.SetActive(false);
    return eye;
}

} // namespace

void AddTo(SceneObject& scene, SceneController& controller) {
    SceneObject& studio = scene.AddChild("PlayerRenderModel", StudioPosition);
    studio.SetLayer(Layers::Named(LayerNames::Preview));
    auto& container = studio.Add<PlayerRenderModelContainerBehaviour>();

    // A figure without a character: it stands at rest, and nothing in play drives it.
    SceneObject& model = studio.AddChild("PlayerModel");
    controller.PlayerModel = &CharacterTemplates::BuildFigure(model, CharacterAnimation::Graph());
    SetLayerBelow(model, studio.Layer());

    for (const Shot& shot : Shots)
        container.Cameras.Add(std::string(shot.View), &AddCamera(studio, shot));
}

std::shared_ptr<Sprite> Picture(std::string_view contentType) {
    for (const Shot& shot : Shots) {
        if (shot.View == contentType)
            return Global<Pictures>().For(shot);
    }
    return nullptr;
}

} // namespace Game::PreviewStudio

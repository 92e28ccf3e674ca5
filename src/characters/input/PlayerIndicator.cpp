/*
 * Keeps the ring and arrow at a character's feet up to date. Attach picks the arrow's size and
 * records the starting tilt, and until then the late update does nothing.
 */
#include "characters/input/PlayerIndicator.h"

#include "characters/CharacterStates.h"
#include "data/GameConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float LongArrowRadius = 1.6f;
constexpr float ShortArrowRadius = 1.38f;
constexpr Color FullBarGreen{0.0f, 1.0f, 0.0f, 1.0f};

} // namespace

void PlayerIndicatorBase::Attach(Camera& gameCam) {
    const bool longArrow = GameConfig::Instance().UseLongArrow;
    _arrowRadius = longArrow ? LongArrowRadius : ShortArrowRadius;
    for (const Ref<SpriteRenderer>& image : {ArrowImage, ArrowShadowImage}) {
        if (image)
            image->SetPicture(longArrow ? ArrowBig : ArrowSmall);
    }
    _camera = &gameCam;
    _initialRotation = Owner().Rotation();
    SetFullBar(false);
}

void PlayerIndicatorBase::SetFullBar(bool full) {
    // Touches the tint only on a change, so the first call from Attach leaves the image's own
    // colour alone.
    if (std::exchange(_fullBar, full) != full)
        FillBarImage->Tint = full ? FullBarGreen : Colors::White;
}

void PlayerIndicatorBase::ToggleDirectionArrow(bool state) {
    if (DirectionArrow)
        DirectionArrow->SetActive(state);
}

void PlayerIndicatorBase::UpdateArrowDirection() {
    if (!DirectionArrow)
        return;
    const Vec3 forward = GetForward();
    DirectionArrow->SetRotation(Math::LookRotation(-Math::Up, Math::Flat(forward)));
    // The holder lies tilted on the ground, so pitch depth goes into local y. With the long arrow,
    // a heading of (0.6, 0, 0.8) gives (0.96, 1.28, 0).
    DirectionArrow->SetLocalPosition({forward.x * _arrowRadius, forward.z * _arrowRadius, 0.0f});
}

void PlayerIndicatorBase::OnLateUpdate() {
    if (!_camera)
        return;
    // Rebuilt each frame from the camera's flat heading, so a turn of the parent character does
    // not turn the ring.
    Owner().SetRotation(Math::LookRotation(Math::Flat(_camera->Owner().Forward())) * _initialRotation);
    FillBarImage->FillAmount = GetFillAmount();
    SetFullBar(FillBarImage->FillAmount >= FullCharge);
    if (DirectionArrow && DirectionArrow->ActiveSelf())
        UpdateArrowDirection();
}

} // namespace Game

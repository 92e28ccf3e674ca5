#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprites.h"

namespace Engine {
class Image;
class Label;
class ScrollView;
} // namespace Engine

namespace Game {

class ButtonElement;
struct VipPackData;

/// A VIP pack in the shop's list: tried on by a tap, bought through the store, and put on once owned.
class CustomizationPackDisplayerElement : public Engine::Component {
public:
    static inline Engine::StaticEvent<const VipPackData&> PreviewPack;
    static inline Engine::StaticEvent<const VipPackData&> Equipped;

    Engine::Ref<Engine::Image> PackImage, BallImage;
    Engine::Ref<Engine::SceneObject> OutlineImage;  ///< Marks the pack that is tried on.
    Engine::Ref<Engine::SceneObject> EquippedImage; ///< Marks the pack that is worn.
    Engine::Ref<Engine::SceneObject> BonusContainer;
    Engine::Ref<Engine::Label> BonusTextUp, BonusTextDown, PriceText;
    Engine::Ref<ButtonElement> PreviewButton, BuyButton, UseButton;

    /// `scroller` is the list's, which a drag that starts on the pack still moves.
    void Initialize(const VipPackData& pack, Engine::Ref<Engine::ScrollView> scroller);
    void SetView();

    /// Its pictures, which take a while to draw the first time, come when the list gives them.
    void ShowPictures();

    /// The picture of the pack's ball; none when it has none.
    Engine::SpritePtr GetBallImage() const;

    const VipPackData* Pack() const { return _pack; }

    void OnPreviewButtonClicked();
    void OnUseButtonClicked();
    void OnBuyButtonClicked();
    void OnPurchaseOverlayOpened(const std::string& contentType);
    void OnSelectionChanged() { SetView(); }
    void ResetPreview(const VipPackData& pack);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Buy();
    void ShowBonus();
    bool IsOwned() const;
    bool IsEquipped() const;

    const VipPackData* _pack = nullptr;
    bool _picturesShown = false;
    Engine::Ref<Engine::ScrollView> _scroller;
};

} // namespace Game

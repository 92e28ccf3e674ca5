/*
 * Shows or hides masks by switching the objects that own the mask images.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Game {

/// Images with a mask each, switched together.
class MaskableElement : public Engine::Component {
public:
    struct ImageMask {
        Engine::Ref<Engine::Image> MaskImage;

        void Enable(bool value) const { MaskImage->Owner().SetActive(value); }
    };

    std::vector<std::pair<Engine::Ref<Engine::Image>, ImageMask>> ImageMasks;

    // Only the mask's object is switched; the image paired with it is left as it is.
    void Enable(bool value) {
        for (const auto& [image, mask] : ImageMasks)
            mask.Enable(value);
    }
};

} // namespace Game

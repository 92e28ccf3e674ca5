/*
 * Puts the preview studio's picture for a content type into the layout at the picture's own size.
 */
#include "content/ui/widgets/PlayerModelPicture.h"

#include "content/cameras/PreviewStudio.h"
#include "content/ui/theme/Widgets.h"
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace Game {
using namespace Engine;

Built<Image> AddPlayerModel(Node parent, std::string_view contentType) {
    const std::shared_ptr<Sprite> picture = PreviewStudio::Picture(contentType);
    // Checked before the size is read, so a content type without a picture throws.
    if (!picture)
        throw std::logic_error("no camera shows the preview body in " + std::string(contentType));
    return AddPicture(parent, "PlayerModel", picture, picture->Size());
}

} // namespace Game

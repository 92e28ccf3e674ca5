#pragma once

#include "content/ui/theme/Node.h"
#include "engine/ui/Image.h"

#include <string_view>

namespace Game {

/// The preview body as the view of that content type shows it: a live 3D picture at its own size.
Built<Engine::Image> AddPlayerModel(Node parent, std::string_view contentType);

} // namespace Game

/*
 * Throws for `Ref`, so that its header needs neither `Text.h` nor `<stdexcept>`.
 */
#include "engine/core/Ref.h"

#include "engine/core/Text.h"

#include <stdexcept>

namespace Engine {

void ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("Followed an empty " + Text::TypeName(refType));
}

} // namespace Engine

/*
 * Enabling lists a renderer among the live ones; an override must call these.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/LiveList.h"

namespace Engine {

void Renderer::OnEnable() {
    LiveList<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    LiveList<Renderer>::Remove(*this);
}

} // namespace Engine

#pragma once

#include "engine/render/gl/GlObject.h"

#include <map>
#include <memory>

namespace Engine {

class Texture;

/// The graphics driver's copies of the textures in use.
class TextureCache {
public:
    /// Binds the texture, uploading its pixels if they are new.
    void Bind(const std::shared_ptr<Texture>& texture);

    bool Holds(const std::shared_ptr<Texture>& texture) const { return _entries.contains(texture); }

    /// Makes the picture that is bound for reading, which has the texture's size, the texture's contents.
    void Capture(const std::shared_ptr<Texture>& texture);

    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Entry {
        GlObject Name;
        int Version = -1;
    };

    Entry& BindEntry(const std::shared_ptr<Texture>& texture);

    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> _entries;
};

} // namespace Engine

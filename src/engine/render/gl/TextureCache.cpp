/*
 * Keeps one GL texture for each texture object and refills it when the version differs. Bind fills
 * it from pixels in memory, Capture from the framebuffer; both go through BindEntry, which leaves
 * the entry's texture bound, and the GL calls that follow act on that binding. The keys are weak
 * pointers, so the cache keeps no texture alive, and Sweep drops the entries whose texture is
 * gone.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Bitmaps hold blue first, drawn pictures red.
void SetChannelOrder(bool blueFirst) {
    // Bitmap bytes are uploaded unchanged as RGBA, which puts blue in the red channel. The swizzle
    // exchanges the two on sampling, so no pixel has to be converted.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, blueFirst ? GL_BLUE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, blueFirst ? GL_RED : GL_BLUE);
}

void UpdateMipmaps(const Texture& texture) {
    if (texture.SamplingMode().Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace

void TextureCache::Bind(const std::shared_ptr<Texture>& texture) {
    Entry& entry = BindEntry(texture);
    if (entry.Version == texture->Version()) {
        return;
    }
    const Bitmap& bitmap = texture->Pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Pixels.data());
    SetChannelOrder(true);
    UpdateMipmaps(*texture);
    entry.Version = texture->Version();
}

void TextureCache::Capture(const std::shared_ptr<Texture>& texture) {
    Entry& entry = BindEntry(texture);
    // Null data only allocates storage, which later captures reuse while the version stays the
    // same. Recording the version also keeps Bind from uploading the bitmap over the captured
    // picture.
    if (entry.Version != texture->Version()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        entry.Version = texture->Version();
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture->Width(), texture->Height());
    // Set at each capture, because an earlier Bind may have left this texture in bitmap order.
    SetChannelOrder(false);
    UpdateMipmaps(*texture);
}

void TextureCache::Sweep() {
    // Keys are ordered by owner, not by address, so an expired key keeps its place and the map
    // stays in order.
    std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
}

TextureCache::Entry& TextureCache::BindEntry(const std::shared_ptr<Texture>& texture) {
    if (const auto found = _entries.find(texture); found != _entries.end()) {
        glBindTexture(GL_TEXTURE_2D, found->second.Name);
        return found->second;
    }

    Entry& entry = _entries[texture];
    entry.Name = GlObject::Texture();
    const Sampling sampling = texture->SamplingMode();
    const GLint wrap = sampling.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, entry.Name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Blending two mipmaps would double the cost of every pixel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return entry;
}

} // namespace Engine

#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace Engine {

/// Owns one object of the graphics driver. It must end while the context it was made in is current.
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)), _release(other._release) {}
    ~GlObject();

    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_release, other._release);
        return *this;
    }

    static GlObject Buffer();
    static GlObject VertexArray();
    static GlObject Texture();
    static GlObject Renderbuffer();
    static GlObject Framebuffer();
    static GlObject Program();
    static GlObject Shader(GLenum stage);

    operator GLuint() const { return _name; }

private:
    using Release = void (*)(GLuint);

    GlObject(GLuint name, Release release) : _name(name), _release(release) {}

    GLuint _name = 0;
    Release _release = nullptr;
};

} // namespace Engine

#pragma once

#include <epoxy/gl.h>

#include <initializer_list>
#include <vector>

namespace Engine {

/// One input of a vertex shader. Bytes arrive there as 0 to 1.
struct VertexAttribute {
    GLint Components;
    GLenum Type;
    std::size_t Offset;
};

/// Tells the bound vertex array how to read the bound buffer; the attributes take locations 0, 1, 2 and so on.
inline void DescribeVertices(GLsizei stride, std::initializer_list<VertexAttribute> attributes) {
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, attribute.Type, attribute.Type == GL_UNSIGNED_BYTE,
                              stride,
                              reinterpret_cast<const void*>(attribute.Offset)); // NOLINT(performance-no-int-to-ptr)
    }
}

template <typename T>
void FillBuffer(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

} // namespace Engine

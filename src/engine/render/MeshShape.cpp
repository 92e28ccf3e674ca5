/*
 * Edits the newest part of a shared Geometry in place. A shape is a pointer to it plus the vertex
 * and index counts found at construction, and it reaches from there to the current end of both
 * arrays, so anything appended later falls under it too. The copying operations go through
 * Duplicate, which appends vertices and indices and returns a shape for just that new tail; the
 * shape it was called on then covers original and copies alike.
 */
#include "engine/render/MeshShape.h"

#include <utility>

namespace Engine {

MeshShape::MeshShape(Geometry& geometry)
    : _geometry(&geometry), _firstVertex(geometry.Vertices.size()), _firstIndex(geometry.Indices.size()) {}

MeshShape& MeshShape::Move(Vec3 offset) {
    return Transform(glm::translate(Mat4(1.0f), offset));
}

MeshShape& MeshShape::Scale(Vec3 factors) {
    return Transform(glm::scale(Mat4(1.0f), factors));
}

MeshShape& MeshShape::Rotate(Vec3 degrees) {
    return Transform(glm::mat4_cast(Math::Euler(degrees)));
}

MeshShape& MeshShape::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : Vertices()) {
        vertex.Position = Vec3(matrix * Vec4(vertex.Position, 1.0f));
        vertex.Normal = Math::Normalized(normalMatrix * vertex.Normal);
    }
    // A negative determinant means the matrix mirrors, which turns every triangle inside out. Its
    // sign is the same for the normal matrix as for the matrix itself. Scale by (-1, 1, 1) gives
    // -1, so the corners are put back in order.
    if (glm::determinant(normalMatrix) < 0.0f) {
        ReverseWinding();
    }
    return *this;
}

MeshShape& MeshShape::Warp(const std::function<Vec3(Vec3)>& warp) {
    constexpr float Step = 0.01f;
    for (Vertex& vertex : Vertices()) {
        const Vec3 moved = warp(vertex.Position);
        glm::mat3 stretch(1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            // Each column still holds its unit axis when it is read here, and is then overwritten
            // with how far the warp carries a small step along that axis. The warp runs four times
            // per vertex, so it must give the same result for the same point.
            stretch[axis] = (warp(vertex.Position + Step * stretch[axis]) - moved) / Step;
        }
        // Cofactors turn normals as the inverse transpose does, apart from a factor, but need no
        // division, so a warp that flattens space does not divide by zero.
        const glm::mat3 cofactors(glm::cross(stretch[1], stretch[2]), glm::cross(stretch[2], stretch[0]),
                                  glm::cross(stretch[0], stretch[1]));
        vertex.Normal = Math::Normalized(cofactors * vertex.Normal);
        vertex.Position = moved;
    }
    return *this;
}

MeshShape& MeshShape::Mirror() {
    return AddCopies({glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f))});
}

MeshShape& MeshShape::Around(int count) {
    std::vector<Mat4> turns;
    // The shape itself is copy 0. A count of 4 adds turns of 90, 180 and 270 degrees; a count of 1
    // or less adds nothing.
    for (int copy = 1; copy < count; ++copy) {
        turns.push_back(glm::mat4_cast(
            Math::Euler(Vec3(0.0f, 360.0f * static_cast<float>(copy) / static_cast<float>(count), 0.0f))));
    }
    return AddCopies(turns);
}

MeshShape& MeshShape::Repeat(int count, Vec3 step) {
    std::vector<Mat4> moves;
    for (int copy = 1; copy < count; ++copy) {
        moves.push_back(glm::translate(Mat4(1.0f), step * static_cast<float>(copy)));
    }
    return AddCopies(moves);
}

MeshShape& MeshShape::TwoSided() {
    // The back needs vertices of its own, because a vertex holds one normal and the two sides need
    // opposite ones.
    MeshShape back = Duplicate(Vertices().size(), _geometry->Indices.size() - _firstIndex);
    back.ReverseWinding();
    for (Vertex& vertex : back.Vertices()) {
        vertex.Normal = -vertex.Normal;
    }
    return *this;
}

MeshShape& MeshShape::Faceted() {
    std::vector<Vertex> corners;
    for (std::size_t index = _firstIndex; index < _geometry->Indices.size(); ++index) {
        corners.push_back(_geometry->Vertices[_geometry->Indices[index]]);
        // The old index has just been used to fetch the corner, so it can now be replaced by the
        // corner's own place. With _firstVertex 10 and _firstIndex 30, index 32 becomes 12. No
        // vertex is shared afterwards, which lets each triangle have its own normal.
        _geometry->Indices[index] = static_cast<std::uint32_t>(_firstVertex + index - _firstIndex);
    }
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vec3 origin = corners[first].Position;
        const Vec3 normal =
            glm::normalize(glm::cross(corners[first + 1].Position - origin, corners[first + 2].Position - origin));
        corners[first].Normal = corners[first + 1].Normal = corners[first + 2].Normal = normal;
    }
    _geometry->Vertices.resize(_firstVertex);
    _geometry->Vertices.insert(_geometry->Vertices.end(), corners.begin(), corners.end());
    return *this;
}

MeshShape& MeshShape::Paint(const std::function<Color(Vec3)>& colorAt) {
    for (Vertex& vertex : Vertices()) {
        vertex.Tint = colorAt(vertex.Position);
    }
    return *this;
}

MeshShape& MeshShape::Textured(Vec2 uvMin, Vec2 uvMax) {
    return Textured([&](const Vertex& vertex) { return glm::mix(uvMin, uvMax, vertex.Uv); });
}

MeshShape& MeshShape::Textured(const std::function<Vec2(const Vertex&)>& uvOf) {
    for (Vertex& vertex : Vertices()) {
        vertex.Uv = uvOf(vertex);
        // This marks the vertex as showing the image, with the byte 255.
        vertex.Textured = PackedColor::ToByte(1.0f);
    }
    return *this;
}

MeshShape& MeshShape::Glossy(float strength) {
    for (Vertex& vertex : Vertices()) {
        vertex.Gloss = PackedColor::ToByte(strength);
    }
    return *this;
}

MeshShape& MeshShape::Glowing(float strength) {
    for (Vertex& vertex : Vertices()) {
        vertex.Glow = PackedColor::ToByte(strength);
    }
    return *this;
}

MeshShape& MeshShape::OnBone(int bone) {
    for (Vertex& vertex : Vertices()) {
        // The bone number has to fit in a byte, 0 to 255; the cast drops higher bits.
        vertex.Bone = static_cast<std::uint8_t>(bone);
    }
    return *this;
}

std::span<Vertex> MeshShape::Vertices() {
    // The span points into the vector's storage, so it must be fetched again after vertices are
    // appended.
    return std::span(_geometry->Vertices).subspan(_firstVertex);
}

MeshShape& MeshShape::AddCopies(const std::vector<Mat4>& matrices) {
    // Both counts are taken before the loop, since the shape grows with each copy; counting inside
    // it would copy the copies as well.
    const std::size_t vertexCount = Vertices().size();
    const std::size_t indexCount = _geometry->Indices.size() - _firstIndex;
    for (const Mat4& matrix : matrices) {
        Duplicate(vertexCount, indexCount).Transform(matrix);
    }
    return *this;
}

MeshShape MeshShape::Duplicate(std::size_t vertexCount, std::size_t indexCount) {
    const MeshShape copy(*_geometry);
    // Copied indices must point at the copied vertices. If the shape starts at vertex 10 and has
    // 4, the copy starts at 14, the shift is 4 and index 12 becomes 16.
    const auto shift = static_cast<std::uint32_t>(copy._firstVertex - _firstVertex);
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
        _geometry->Vertices.push_back(_geometry->Vertices[_firstVertex + vertex]);
    }
    for (std::size_t index = 0; index < indexCount; ++index) {
        _geometry->Indices.push_back(_geometry->Indices[_firstIndex + index] + shift);
    }
    return copy;
}

void MeshShape::ReverseWinding() {
    std::vector<std::uint32_t>& indices = _geometry->Indices;
    for (std::size_t first = _firstIndex; first < indices.size(); first += 3) {
        std::swap(indices[first + 1], indices[first + 2]);
    }
}

} // namespace Engine

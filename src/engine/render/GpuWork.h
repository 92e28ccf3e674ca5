#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct Material;

/// Memory on the graphics device that its programs fill and read. It is made there, zero-filled, the first time that
/// work names it; the scene only says what goes into it.
class GpuBuffer {
public:
    enum class Kind {
        Plain,
        Append,           ///< With a counter of what a program appended, which work can reset and copy.
        IndirectArguments ///< Four numbers: vertices per instance, instances, first vertex, first instance.
    };

    GpuBuffer(int count, int stride, Kind kind = Kind::Plain) : _count(count), _stride(stride), _kind(kind) {}

    int Count() const { return _count; }
    Kind Type() const { return _kind; }
    std::size_t Bytes() const { return static_cast<std::size_t>(_count) * static_cast<std::size_t>(_stride); }

private:
    int _count;
    int _stride;
    Kind _kind;
};

/// The values and buffers that a device program is run with, by the names that the program gives them.
struct GpuParameters {
    using Value = std::variant<int, float, Vec3, Vec4, std::vector<float>>;

    std::map<std::string, Value, std::less<>> Values;
    std::map<std::string, std::shared_ptr<GpuBuffer>, std::less<>> Buffers;

    void Set(std::string_view name, Value value) { Values.insert_or_assign(std::string(name), std::move(value)); }
    void Set(std::string_view name, std::shared_ptr<GpuBuffer> buffer) {
        Buffers.insert_or_assign(std::string(name), std::move(buffer));
    }
};

/// One step of device work; steps run in the order they were queued.
struct GpuUpload {
    std::shared_ptr<GpuBuffer> Buffer;
    std::size_t Offset = 0; ///< In bytes.
    std::vector<std::byte> Bytes;
};

/// Runs `kernel` of assets/shaders/`program`.comp, built with the macro KERNEL_`kernel`, in `groups` work groups.
struct GpuDispatch {
    std::string Program;
    std::string Kernel;
    GpuParameters Parameters;
    int Groups = 1;
};

struct GpuResetCounter {
    std::shared_ptr<GpuBuffer> Buffer;
};

/// Copies an append buffer's counter into another buffer, at a byte offset.
struct GpuCopyCounter {
    std::shared_ptr<GpuBuffer> From;
    std::shared_ptr<GpuBuffer> To;
    std::size_t Offset = 0;
};

using GpuStep = std::variant<GpuUpload, GpuDispatch, GpuResetCounter, GpuCopyCounter>;

/// Triangles whose corners a device program makes itself, from buffers: `program`.vert and .frag, with a macro for
/// each keyword. With `Arguments` the counts come from that buffer instead.
struct GpuDraw {
    std::shared_ptr<Material> Surface;
    std::string Program;
    std::vector<std::string> Keywords;
    GpuParameters Parameters;
    int VerticesPerInstance = 0;
    int Instances = 1;
    std::shared_ptr<GpuBuffer> Arguments;
};

/// Makes the bytes of plain records for an upload.
template <class T>
std::vector<std::byte> GpuBytes(std::span<const T> items) {
    const auto bytes = std::as_bytes(items);
    return {bytes.begin(), bytes.end()};
}

/// Whether this run's graphics device can run programs of its own. False until a picture has been drawn.
bool GpuComputeAvailable();

} // namespace Engine

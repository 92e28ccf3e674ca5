/*
 * Connects a RegularFile to FFmpeg's buffered I/O through three C callbacks that receive the file
 * as their opaque pointer. A context either reads or writes, never both, and can seek in both
 * cases. Destruction does not flush, so a writer must call `avio_flush` first.
 */
#include "engine/video/FileIo.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <cerrno>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int BufferBytes = 64 * 1024;

int Read(void* opaque, std::uint8_t* buffer, int size) {
    const int descriptor = static_cast<RegularFile*>(opaque)->Descriptor();
    ssize_t read = 0;
    // A signal can interrupt the call before any byte is read; that is no failure, so it is tried
    // again.
    do {
        read = ::read(descriptor, buffer, static_cast<size_t>(size));
    } while (read < 0 && errno == EINTR);
    if (read < 0)
        return AVERROR(errno);
    // FFmpeg expects its own end code here, not a count of 0.
    return read == 0 ? AVERROR_EOF : static_cast<int>(read);
}

int Write(void* opaque, std::uint8_t* buffer, int size) {
    // An exception must not pass through FFmpeg's C frames, so it becomes an error code.
    try {
        static_cast<RegularFile*>(opaque)->Write({reinterpret_cast<const char*>(buffer), static_cast<size_t>(size)});
        return size;
    } catch (const RegularFile::Error&) {
        return AVERROR(EIO);
    }
}

std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    const int descriptor = static_cast<RegularFile*>(opaque)->Descriptor();
    // This asks for the file's size and must leave the position alone.
    if (whence == AVSEEK_SIZE) {
        struct stat status {};
        return fstat(descriptor, &status) == 0 ? status.st_size : AVERROR(errno);
    }
    // AVSEEK_FORCE is a flag of FFmpeg's that `lseek` does not know, so it is masked out.
    const off_t position = lseek(descriptor, offset, whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : position;
}

} // namespace

FileIo::FileIo(RegularFile file, bool writable) : _file(std::move(file)) {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(BufferBytes));
    if (buffer)
        _context = avio_alloc_context(buffer, BufferBytes, writable ? 1 : 0, &_file, writable ? nullptr : Read,
                                      writable ? Write : nullptr, Seek);
    if (!_context) {
        av_free(buffer);
        throw std::bad_alloc();
    }
}

FileIo::~FileIo() {
    // FFmpeg may have replaced the buffer since construction, so the context's current one is
    // freed; freeing the context does not free it.
    av_freep(&_context->buffer);
    avio_context_free(&_context);
}

} // namespace Engine

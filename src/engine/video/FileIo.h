#pragma once

#include "engine/storage/RegularFile.h"

struct AVIOContext;

namespace Engine {

/// Lets FFmpeg read or write one of our files through its descriptor, so that it never opens a path or an address
/// of its own.
class FileIo {
public:
    /// Throws when FFmpeg has no memory for it.
    FileIo(RegularFile file, bool writable);
    FileIo(const FileIo&) = delete;
    FileIo& operator=(const FileIo&) = delete;
    ~FileIo();

    AVIOContext* Context() const { return _context; }
    RegularFile& File() { return _file; }

private:
    RegularFile _file;
    AVIOContext* _context = nullptr;
};

} // namespace Engine

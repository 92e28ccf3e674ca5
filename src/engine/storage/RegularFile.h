#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The one way to open a file of the game's own, such as one in the profile. Only a regular file is read: a link is
/// never followed and a fifo or a device is never waited on. A file is written apart and then put in place of whatever
/// stood at its name, so that a link or another name of the same file there is replaced and never written through.
class RegularFile {
public:
    /// What a file put in place outlasts. Either way a kill leaves the old file or the new, never a part of one.
    enum class Durability {
        Synced,   ///< A power cut too: its bytes and then its name wait for the disk, which may take long.
        Unsynced, ///< The disk takes it in its own time, for what can be fetched or made again.
    };

    struct Error : std::runtime_error {
        Error(const std::string& message, std::string reason, bool isMissing)
            : std::runtime_error(message), Reason(std::move(reason)), IsMissing(isMissing) {}

        std::string Reason; ///< The message without the file's name, such as "it is a fifo".
        bool IsMissing;     ///< Nothing stands at the name, which is no fault for a file that is yet to be written.
    };

    /// Opens an existing file to read. Throws `Error`, which says what stands there instead.
    static RegularFile OpenToRead(const std::filesystem::path& path);

    /// Opens the file to read and write where it stands, creating it when it is missing, for a lock that every
    /// program must find in the same file. Throws `Error`.
    static RegularFile OpenInPlace(const std::filesystem::path& path);

    /// Opens a new empty file beside `path`, which `PutInPlace` gives its name. Whatever a run that ended too soon
    /// left at the draft's name is taken away, or, when it is a folder with something in it, passed by. Throws `Error`.
    static RegularFile Create(const std::filesystem::path& path, Durability durability = Durability::Synced);

    /// The bytes of the file at `path`. Throws `Error`, also when it holds more than `maxBytes`.
    static std::string Read(const std::filesystem::path& path, std::size_t maxBytes);

    /// Puts a file of `bytes` at `path` in one step: a crash leaves the old file or the new. Throws `Error`.
    static void Replace(const std::filesystem::path& path, std::string_view bytes,
                        Durability durability = Durability::Synced);

    /// What stands at `path`, in words, when it is neither missing nor a regular file of its own; else empty.
    static std::string Oddity(const std::filesystem::path& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    /// Closes it; a created file that was never put in place goes.
    ~RegularFile();

    /// The rest of the file from where reading stands. Throws `Error` when it holds more than `maxBytes`.
    std::string ReadAll(std::size_t maxBytes);

    /// Writes all of `bytes` where writing stands. At the end of the file it writes them all or, when the disk takes
    /// only a part, none of them. Throws `Error`.
    void Write(std::string_view bytes);

    /// Renames a created file to the name it was created for, once its bytes are on the disk, and then syncs the
    /// folder, unless it was created `Unsynced`. Throws `Error`, for instance when a folder is there.
    void PutInPlace();

    /// For a library that reads or writes through it; it stays ours to close.
    int Descriptor() const { return _descriptor; }
    const std::filesystem::path& Path() const { return _path; }

private:
    RegularFile(int descriptor, std::filesystem::path path, std::filesystem::path draft,
                Durability durability = Durability::Synced);
    static RegularFile OpenChecked(const std::filesystem::path& path, int flags, std::string_view doing);
    void Close() noexcept;

    int _descriptor = -1;
    std::filesystem::path _path;
    std::filesystem::path _draft; ///< Where a created file waits until it is put in place; empty after that.
    Durability _durability = Durability::Synced;
};

} // namespace Engine

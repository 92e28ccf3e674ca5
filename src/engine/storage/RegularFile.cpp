#include "engine/storage/RegularFile.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t ChunkBytes = 64 * 1024;

/// What a file of this mode is, where a regular file is wanted.
std::string Describe(mode_t mode) {
    if (S_ISLNK(mode))
        return "a link, which the game does not follow";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a fifo";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

RegularFile::Error Failure(std::string_view doing, const fs::path& path, const std::string& reason,
                           bool isMissing = false) {
    return {fmt::format("Cannot {} {}: {}", doing, path.string(), reason), reason, isMissing};
}

RegularFile::Error SystemError(std::string_view doing, const fs::path& path, int number) {
    if (number == ELOOP)
        return Failure(doing, path, "it is " + Describe(S_IFLNK));
    return Failure(doing, path, std::strerror(number), number == ENOENT);
}

/// What stands at `path` when it is there and not a regular file; else empty.
std::string NonFile(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) ? Describe(status.st_mode) : "";
}

/// Why `path` could not be written: what stands there in its way, or the system's reason.
RegularFile::Error WriteError(const fs::path& path, int number) {
    const std::string nonFile = NonFile(path);
    return nonFile.empty() ? SystemError("write", path, number) : Failure("write", path, "it is " + nonFile);
}

fs::path DraftOf(const fs::path& path) {
    return path.string() + ".new";
}

/// Numbered names tried beside a draft's own when something stays in its way.
constexpr int MostDraftNames = 100;

/// Opens a new draft, made as every other file is made, so that it follows the umask: -1 with `errno` set when it
/// cannot, `EEXIST` when something stays in the way. A draft's name is ours alone: what a run that ended before putting
/// it in place left there goes, a link as a link, never what it leads to. A folder goes only when empty, since what is
/// in it was never ours.
int OpenDraft(const fs::path& draft) {
    if (unlink(draft.c_str()) != 0 && errno != ENOENT) {
        const int unlinkError = errno;
        if (rmdir(draft.c_str()) != 0 && errno != ENOTEMPTY && errno != EEXIST) {
            errno = unlinkError;
            return -1;
        }
    }
    return open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

/// Puts the folder's names on the disk. As for SQLite, this is a best effort: some file systems cannot sync a folder,
/// and the file is in place all the same.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

RegularFile::RegularFile(int descriptor, fs::path path, fs::path draft, Durability durability)
    : _descriptor(descriptor), _path(std::move(path)), _draft(std::move(draft)), _durability(durability) {}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _path(std::move(other._path)),
      _draft(std::exchange(other._draft, {})), _durability(other._durability) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        Close();
        _descriptor = std::exchange(other._descriptor, -1);
        _path = std::move(other._path);
        _draft = std::exchange(other._draft, {});
        _durability = other._durability;
    }
    return *this;
}

RegularFile::~RegularFile() {
    Close();
}

void RegularFile::Close() noexcept {
    if (_descriptor >= 0)
        close(_descriptor);
    _descriptor = -1;
    if (!_draft.empty())
        unlink(_draft.c_str());
    _draft.clear();
}

RegularFile RegularFile::OpenChecked(const fs::path& path, int flags, std::string_view doing) {
    // Without blocking, a fifo opens at once, and is then told apart like anything else that is not a file.
    const int descriptor = open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw SystemError(doing, path, errno);
    RegularFile file(descriptor, path, {});
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        throw SystemError(doing, path, errno);
    if (!S_ISREG(status.st_mode))
        throw Failure(doing, path, "it is " + Describe(status.st_mode));
    if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        throw SystemError(doing, path, errno);
    return file;
}

RegularFile RegularFile::OpenToRead(const fs::path& path) {
    return OpenChecked(path, O_RDONLY, "read");
}

RegularFile RegularFile::OpenInPlace(const fs::path& path) {
    return OpenChecked(path, O_RDWR | O_CREAT, "open");
}

RegularFile RegularFile::Create(const fs::path& path, Durability durability) {
    const fs::path draft = DraftOf(path);
    int descriptor = OpenDraft(draft);
    if (descriptor >= 0)
        return {descriptor, path, draft, durability};
    if (errno != EEXIST)
        throw WriteError(draft, errno);
    // Whatever stays in the way, the draft takes a numbered name beside it that nothing else has.
    for (int number = 1; number <= MostDraftNames; ++number) {
        fs::path other = fmt::format("{}.{}", draft.string(), number);
        descriptor = OpenDraft(other);
        if (descriptor >= 0)
            return {descriptor, path, std::move(other), durability};
        if (errno != EEXIST)
            throw WriteError(other, errno);
    }
    throw Failure("write", draft, fmt::format("it and the {} names beside it are taken", MostDraftNames));
}

std::string RegularFile::Read(const fs::path& path, std::size_t maxBytes) {
    return OpenToRead(path).ReadAll(maxBytes);
}

void RegularFile::Replace(const fs::path& path, std::string_view bytes, Durability durability) {
    RegularFile file = Create(path, durability);
    file.Write(bytes);
    file.PutInPlace();
}

std::string RegularFile::Oddity(const fs::path& path) {
    if (std::string nonFile = NonFile(path); !nonFile.empty())
        return nonFile;
    struct stat status {};
    // Another name of the same file could be anywhere, and a write in place would reach it there.
    return lstat(path.c_str(), &status) == 0 && status.st_nlink > 1 ? "a file that has other names too" : "";
}

std::string RegularFile::ReadAll(std::size_t maxBytes) {
    std::string bytes;
    while (true) {
        const std::size_t start = bytes.size();
        bytes.resize(start + ChunkBytes);
        const ssize_t read = ::read(_descriptor, bytes.data() + start, ChunkBytes);
        if (read < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (read < 0)
            throw SystemError("read", _path, errno);
        bytes.resize(start + static_cast<std::size_t>(read));
        if (bytes.size() > maxBytes)
            throw Failure("read", _path, fmt::format("it is longer than {} bytes", maxBytes));
        if (read == 0)
            return bytes;
    }
}

void RegularFile::Write(std::string_view bytes) {
    struct stat status {};
    const off_t start = lseek(_descriptor, 0, SEEK_CUR);
    const bool isAtEnd = start >= 0 && fstat(_descriptor, &status) == 0 && status.st_size == start;
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t written = ::write(_descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            const int number = errno;
            // A disk that filled part of the way through: what it took is taken back, so that the file never ends in a
            // part of what was written, and whatever comes once there is room again starts where this began.
            if (isAtEnd && rest.size() < bytes.size() && ftruncate(_descriptor, start) == 0)
                lseek(_descriptor, start, SEEK_SET);
            throw SystemError("write", _path, number);
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

void RegularFile::PutInPlace() {
    if (_draft.empty())
        return;
    const bool isSynced = _durability == Durability::Synced;
    // As SQLite keeps its own files: the bytes are on the disk before the name is, so that a power cut leaves the old
    // file or the new, never one that is empty or cut short.
    if (isSynced && fdatasync(_descriptor) != 0)
        throw SystemError("write", _path, errno);
    if (rename(_draft.c_str(), _path.c_str()) != 0)
        throw WriteError(_path, errno);
    _draft.clear();
    if (isSynced)
        SyncFolder(_path.parent_path());
}

} // namespace Engine

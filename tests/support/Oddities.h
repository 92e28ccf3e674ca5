#pragma once

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

/// One thing other than a file of its own that can stand at a file's name, as a player or another program may put it.
struct Oddity {
    std::string_view Name; ///< As the game's lines say it, such as "a fifo".
    /// Puts it at `at`; a link or a second name leads to the file `outside`. Throws when it cannot.
    void (*Make)(const std::filesystem::path& at, const std::filesystem::path& outside);
};

namespace Oddities {
namespace Detail {

inline void Check(bool done, const char* what, const std::filesystem::path& at) {
    if (!done)
        throw std::system_error(errno, std::generic_category(), std::string(what) + " " + at.string());
}

inline void MakeFifo(const std::filesystem::path& at, const std::filesystem::path&) {
    Check(mkfifo(at.c_str(), S_IRUSR | S_IWUSR) == 0, "mkfifo", at);
}

inline void MakeLink(const std::filesystem::path& at, const std::filesystem::path& outside) {
    std::filesystem::create_symlink(outside, at);
}

inline void MakeFolder(const std::filesystem::path& at, const std::filesystem::path&) {
    std::filesystem::create_directory(at);
    Check(static_cast<bool>(std::ofstream(at / "inner") << "kept"), "write", at / "inner");
}

inline void MakeSecondName(const std::filesystem::path& at, const std::filesystem::path& outside) {
    std::filesystem::create_hard_link(outside, at);
}

} // namespace Detail

inline constexpr Oddity Fifo{"a fifo", Detail::MakeFifo};
inline constexpr Oddity Link{"a link", Detail::MakeLink};
/// Holding a file "inner", which whatever the game does must leave as it is.
inline constexpr Oddity Folder{"a folder", Detail::MakeFolder};
inline constexpr Oddity SecondName{"another name", Detail::MakeSecondName};

/// What every file of the game's own is tried with.
inline constexpr std::array All{Fifo, Link, Folder};

} // namespace Oddities

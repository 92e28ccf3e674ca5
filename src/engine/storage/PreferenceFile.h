#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

struct sqlite3;

namespace Engine {

/// The SQLite table behind `Preferences`. Every operation throws `Error` when it fails.
class PreferenceFile {
public:
    /// The first alternative stands for a stored value of no kind that we write.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value>;
    using Changes = std::map<std::string, std::optional<Value>>; ///< None deletes the key.

    struct Error : std::runtime_error {
        Error(const std::string& message, bool isDamage) : std::runtime_error(message), IsDamage(isDamage) {}

        bool IsDamage; ///< The file's content is at fault, not the disk, a lock or a permission.
    };

    /// Opens or creates the file and checks that it is sound.
    explicit PreferenceFile(const std::filesystem::path& path);

    Values Read() const;

    /// One transaction.
    void Write(const Changes& changes);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::string _name;                                 ///< As it was opened.
    std::pair<std::uint64_t, std::uint64_t> _identity; ///< The device and the number of the file that was opened.
};

} // namespace Engine

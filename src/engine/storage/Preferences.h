#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Typed values by key that outlast the run. Until a file is opened they live in memory only.
///
/// A write goes to the file at once, unless it is part of a `Transaction`. One that fails is reported, still reads
/// back, and goes along with the next.
namespace Engine::Preferences {

/// Why writes fail.
enum class SaveRefusal {
    Storage,  ///< The disk refuses them, full or read-only say; they go through again once it takes them.
    FileGone, ///< The saved game, or a folder on the way to it, is no longer where it was opened.
};

/// Writes have begun to fail; raised again only after one has succeeded since.
inline StaticEvent<SaveRefusal> SavingFailed;

/// Why the last write failed; none while writes go through.
std::optional<SaveRefusal> Refusal();

/// Loads the file, creating it when there is none. A damaged one is set aside under another name, with a notice, and
/// the run starts empty. Throws `std::runtime_error` when the file cannot be used at all.
void Open(const std::filesystem::path& file);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

/// None when the key is absent, or holds another kind or a value out of range. An integer also reads as a float.
std::optional<int> GetInt(const std::string& key);
std::optional<std::int64_t> GetLong(const std::string& key);
std::optional<float> GetFloat(const std::string& key);
std::optional<bool> GetBool(const std::string& key);
std::optional<std::string> GetString(const std::string& key);

void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, std::int64_t value);
void SetFloat(const std::string& key, float value);
void SetBool(const std::string& key, bool value);
void SetString(const std::string& key, const std::string& value);

/// Stores all that `writes` sets or nothing of it, whenever the program may die. False when it is not in the file yet.
bool Transaction(const std::function<void()>& writes);

} // namespace Engine::Preferences

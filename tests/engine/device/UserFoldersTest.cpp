/*
 * Sets XDG variables one at a time, lets UserFolders rewrite the environment and reads back what
 * is left, where a variable that is not heeded must be gone altogether.
 */
#include "engine/device/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace Engine;

namespace {

/// Sets a variable for one test and puts back what it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied, as setenv may invalidate what getenv returned. The name is kept
        // as a pointer and must outlive this object.
        if (const char* old = std::getenv(name))
            _old = old;
        setenv(name, value, 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    // A variable that was not set is removed, as setting it to "" would not be the same.
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

TEST(UserFoldersTest, EmptyAndRelativeBaseFoldersCountAsUnset) {
    struct Case {
        const char* Name;
        const char* Value;
        std::optional<std::string> Heeded;
    };
    // The lists lose just their bad entries, while a colon in a single folder belongs to its path.
    const Case cases[] = {
        {"XDG_DATA_HOME", "", std::nullopt},
        {"XDG_DATA_HOME", "rel/data", std::nullopt},
        {"XDG_CACHE_HOME", ".", std::nullopt},
        {"XDG_RUNTIME_DIR", "", std::nullopt},
        {"XDG_CONFIG_HOME", "/home/a:b/config", "/home/a:b/config"},
        {"XDG_DATA_DIRS", "share:/usr/local/share::/usr/share", "/usr/local/share:/usr/share"},
        {"XDG_CONFIG_DIRS", ":.:etc", std::nullopt},
        {"XDG_CONFIG_DIRS", "/etc/xdg", "/etc/xdg"},
    };
    for (const Case& each : cases) {
        const ScopedVariable variable(each.Name, each.Value);
        UserFolders::HeedBaseDirectoryRules();
        EXPECT_EQ(Variable(each.Name), each.Heeded) << each.Name << "=" << each.Value;
    }
}

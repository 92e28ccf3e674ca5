#pragma once

#include <string>
#include <vector>

/// What reaches the disk, and when, shows only after a power cut; so the calls that put it there are watched instead,
/// by standing in for them in this program and passing each on. While a `WatchedCalls` lives, each sync and rename is
/// kept, in order: "data of FILE" (`fdatasync`), "all of FILE" (`fsync`), "rename FROM to TO".
class WatchedCalls {
public:
    WatchedCalls();
    ~WatchedCalls();
    WatchedCalls(const WatchedCalls&) = delete;
    WatchedCalls& operator=(const WatchedCalls&) = delete;

    const std::vector<std::string>& Calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

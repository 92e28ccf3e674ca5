#pragma once

#include <string>
#include <vector>

/// The texts as the null-ended list of pointers that starting a process takes; they must outlive it.
inline std::vector<char*> ArgumentPointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The tests' own start, so that each test program answers --version as the game's programs do; GoogleTest answers
// --help.

#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << std::filesystem::path(argv[0]).filename().string() << ' ' << VELOTRIX_VERSION << '\n';
        return 0;
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

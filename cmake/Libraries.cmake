find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

# Bundles pkg-config modules as one target. Their compiler flags are left out, so that every target can share one
# precompiled header.
function(velotrix_system_libraries name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

velotrix_system_libraries(engine-libraries
    sdl2 SDL2_mixer epoxy bullet pangocairo librsvg-2.0 icu-i18n icu-uc sqlite3 libcurl spdlog
    libavformat libavcodec libavutil libswscale)
target_compile_definitions(engine-libraries INTERFACE SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)

# The definitions must match those that Debian built cpp-httplib with.
velotrix_system_libraries(http-server cpp-httplib openssl)
target_compile_definitions(http-server INTERFACE
    CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT CPPHTTPLIB_BROTLI_SUPPORT)

# Third-party libraries, all from Debian packages (scripts/packages.txt).
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(INIH REQUIRED IMPORTED_TARGET inih)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# LZ4: the packed art pages are written and read with it.
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
if(DEV_TOOLS)
  # The developer tools' console and windows draw with Dear ImGui.
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
endif()
if(BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The loopback server the HTTP tests start.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

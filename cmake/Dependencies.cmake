# Third-party libraries, all from the system's packages (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
add_library(SDL2::SDL2 ALIAS PkgConfig::SDL2)
add_library(SDL2::image ALIAS PkgConfig::SDL2_IMAGE)
add_library(SDL2::ttf ALIAS PkgConfig::SDL2_TTF)
add_library(SDL2::mixer ALIAS PkgConfig::SDL2_MIXER)

if(FZ_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(FZ_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  # Boost.Graph, header-only, is the library the path benchmark measures the game's finder against.
  find_package(Boost 1.74 REQUIRED)
endif()

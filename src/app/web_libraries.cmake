# The browser build's SDL libraries: static wasm builds from scripts/web, found as CMake
# packages, stood in for the pkg-config target the native build uses.
# SDL2_image's package asks for libpng even when, as here, stb_image reads the PNGs.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
add_library(PkgConfig::SDL2X INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2X INTERFACE SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static
                                                 SDL2_ttf::SDL2_ttf-static)

# Everything here comes from the Debian packages listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(WINDOW REQUIRED IMPORTED_TARGET sdl2 epoxy)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(IMAGES REQUIRED IMPORTED_TARGET libpng libzstd)
pkg_check_modules(PHYSICS REQUIRED IMPORTED_TARGET bullet)
find_library(BOX2D box2d REQUIRED)
pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-0.1)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET libcurl libzip libcrypto)

pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libxml-2.0 fluidsynth vorbisenc vorbis ogg)
pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET cpp-httplib)

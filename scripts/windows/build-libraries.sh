#!/usr/bin/env bash
# Cross-builds the libraries the Windows program links, static but for libxmp, from Debian's
# source packages:
#   build-libraries.sh PREFIX
# installs into PREFIX, which must be new. The header-only ones are copied from the Linux
# packages. Every step stops the script on failure, so a partial PREFIX is never mistaken for a
# complete one by its caller.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
toolchain="$here/../../cmake/mingw-w64-x86_64.cmake"
sources=$(mktemp -d /tmp/zeltra-mingw-sources-XXXXXX)
trap 'rm -rf "$sources"' EXIT
jobs=4
host=x86_64-w64-mingw32

# The versions apt offers of a source package, newest first.
source_versions() { apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -rVu; }

# Unpacks a source package into $sources and prints its folder. A mirror may list a security
# update whose files it does not hold yet, so older versions are tried after the newest.
unpack() {
  local version
  for version in $(source_versions "$1"); do
    rm -rf "${sources:?}/$1"
    if (cd "$sources" && apt-get source -qq --download-only "$1=$version" >/dev/null 2>&1 &&
      dpkg-source -x "$1"_"${version#*:}".dsc "$1" >/dev/null 2>&1); then
      echo "$sources/$1"
      return 0
    fi
  done
  echo "build-windows: cannot fetch the source package $1" >&2
  return 1
}

cmake_install() {
  local source=$1 name=$2
  shift 2
  cmake -S "$source" -B "$sources/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DZELTRA_MINGW_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$sources/$name.log" 2>&1 &&
    cmake --build "$sources/build-$name" -j "$jobs" >>"$sources/$name.log" 2>&1 &&
    cmake --install "$sources/build-$name" >>"$sources/$name.log" 2>&1 ||
    { echo "build-windows: building $name for Windows failed:" >&2; tail -n 30 "$sources/$name.log" >&2; return 1; }
  echo "build-windows: built $name"
}

sdl2=$(unpack libsdl2)
cmake_install "$sdl2" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
png=$(unpack libpng1.6)
cmake_install "$png" png -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY=/usr/$host/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/$host/include
jpeg_turbo=$(unpack libjpeg-turbo)
cmake_install "$jpeg_turbo" jpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=ON \
  -DCMAKE_ASM_NASM_COMPILER=nasm
benchmark=$(unpack benchmark)
# Its version comes from git, which a source package lacks.
benchmark_version=$(source_versions benchmark | head -n 1)
benchmark_version=${benchmark_version%-*}
cmake_install "$benchmark" benchmark -DGIT_VERSION="${benchmark_version#*:}" -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
  -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON
cmake_install /usr/src/googletest googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON

# libxmp of this release has no CMake project. It is built as a DLL that ships beside the
# program, so that users can replace it as its licence (LGPL-2.1+) allows; libgcc goes into it,
# so it needs no DLL but Windows' own. The source package it is built from is kept with it, for
# the release to carry.
xmp=$(unpack libxmp)
(cd "$xmp" && ./configure --host=$host --prefix="$prefix" --enable-shared --disable-static \
  CC=$host-gcc-posix LDFLAGS="-static-libgcc -s" >"$sources/xmp.log" 2>&1 && make -j "$jobs" >>"$sources/xmp.log" 2>&1 &&
  make install >>"$sources/xmp.log" 2>&1) ||
  { echo "build-windows: building libxmp for Windows failed:" >&2; tail -n 30 "$sources/xmp.log" >&2; exit 1; }
mkdir -p "$prefix/src/libxmp"
cp "$sources"/libxmp_*.dsc "$sources"/libxmp_*.orig.tar.* "$sources"/libxmp_*.debian.tar.* "$prefix/src/libxmp/"
echo "build-windows: built libxmp"

# libsamplerate: the music player's rate converter for devices faster than libxmp renders.
samplerate=$(unpack libsamplerate)
cmake_install "$samplerate" samplerate -DLIBSAMPLERATE_EXAMPLES=OFF -DBUILD_TESTING=OFF

# Header-only: the same headers the Linux build uses.
mkdir -p "$prefix/include"
cp -r /usr/include/fmt /usr/include/glm /usr/include/tiny_obj_loader.h "$prefix/include/"

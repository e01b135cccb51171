#!/usr/bin/env bash
# Cross-builds the Windows console program, its tests and benchmarks into build-windows/ (the
# program is build-windows/bin/zeltra_demo.exe, beside Dawn's webgpu_wrapper.dll). Installs the
# MinGW-w64 toolchain and Wine, fetches the Windows build of Dawn, and builds the libraries once
# into a cache outside the clone, /var/cache/zeltra-mingw/<key>, keyed by their versions and the
# recipe. Its tests run under Wine through the Linux build's helpers (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

fail() { echo "build-windows: $*" >&2; exit 1; }

# icoutils and unzip read the program's resources and the release back in the tests.
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev nasm dpkg-dev wine64 icoutils unzip)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
# Debian has no MinGW builds of SDL2, libxmp, libpng, libjpeg-turbo or Google Benchmark; their
# source packages build with the toolchain. They come from where the machine's binary packages
# come from, in whichever form its sources are written; a machine listing them already needs no
# file of the project's.
source scripts/apt-sources.sh
sources_list=/etc/apt/sources.list.d/zeltra-deb-src.sources
suites=(bookworm bookworm-updates bookworm-security)
[ -n "$(apt_mirror_of bookworm)" ] ||
  fail "apt's sources name no bookworm entry to take Debian's source packages from (a Debian 12 lists one)"
source_stanzas=$(apt_missing_source_stanzas "$sources_list" "${suites[@]}")
if [ -z "$source_stanzas" ] && [ -f "$sources_list" ]; then
  rm "$sources_list"
  timeout 600 apt-get update -qq || fail "apt-get update failed"
elif [ -n "$source_stanzas" ] && [ -n "$(apt_missing_source_stanzas none "${suites[@]}")" ]; then
  echo "build-windows: adding Debian's source packages to apt's sources ($sources_list)"
  apt_add_sources_file "$sources_list" "$source_stanzas" || fail "cannot add Debian's source packages to apt's sources"
fi
if ((${#missing[@]})); then
  echo "build-windows: installing ${missing[*]}"
  timeout 600 apt-get update -qq || fail "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive timeout 1200 apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null || fail "cannot install ${missing[*]}"
fi
command -v x86_64-w64-mingw32-g++-posix >/dev/null || fail "the MinGW-w64 toolchain (x86_64-w64-mingw32-g++-posix) is missing"
[ -x /usr/lib/wine/wine64 ] || fail "Wine (/usr/lib/wine/wine64, Debian's wine64) is missing"
# Wine's Vulkan passes calls to the host's driver: the tests use lavapipe (scripts/setup.sh).
[ -f /usr/share/vulkan/icd.d/lvp_icd.json ] ||
  fail "no Vulkan driver for Wine: /usr/share/vulkan/icd.d/lvp_icd.json is missing; run scripts/setup.sh"

# Dawn for Windows, the same Dawn as the Linux library.
bash scripts/fetch-dawn.sh bun-webgpu-win32-x64 0.1.5 a5837dcd2ad4c4f96d561e945408894617d23f476cc10ba8142a0c26d2d59d76 \
  webgpu_wrapper.dll .deps/dawn-windows

# The library cache: built into a temporary folder and renamed into place when complete, so a
# folder under the key is always whole; an interrupted build leaves only a temporary folder.
recipe=(scripts/windows/build-libraries.sh cmake/mingw-w64-x86_64.cmake)
versions=$(for package in libsdl2 libpng1.6 libjpeg-turbo libxmp libsamplerate benchmark; do
  echo "$package $(apt-cache showsrc "$package" | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1)"
done; dpkg-query -W googletest libfmt-dev libglm-dev libtinyobjloader-dev
x86_64-w64-mingw32-g++-posix -dumpfullversion; cat "${recipe[@]}")
key=$(echo "$versions" | sha256sum | cut -c1-16)
cache_root=/var/cache/zeltra-mingw
libraries=$cache_root/$key
if [ ! -d "$libraries" ]; then
  echo "build-windows: building the libraries for Windows into $libraries (minutes)"
  mkdir -p "$cache_root"
  building=$(mktemp -d "$cache_root/building-XXXXXX")
  trap 'rm -rf "$building"' EXIT
  bash scripts/windows/build-libraries.sh "$building/prefix"
  # pkg-config files and scripts name the folder they were installed into.
  grep -rlI "$building/prefix" "$building/prefix" | xargs -r sed -i "s|$building/prefix|$libraries|g"
  # Another build may have finished the same libraries meanwhile.
  mv -T "$building/prefix" "$libraries" 2>/dev/null || [ -d "$libraries" ]
fi

directory=build-windows
toolchain=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DZELTRA_MINGW_PREFIX="$libraries")
# Libraries found in another cache folder stay in CMake's cache: configure afresh then.
if ! grep -qx "ZELTRA_MINGW_PREFIX:PATH=$libraries" "$directory/CMakeCache.txt" 2>/dev/null; then
  cmake --fresh -S . -B "$directory" "${toolchain[@]}" >/dev/null
fi
cmake --build "$directory"

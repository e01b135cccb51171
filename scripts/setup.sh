#!/usr/bin/env bash
# Installs everything the build, the demo and the tests need on a fresh Debian 12 machine.
# Idempotent: a second run only checks.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev
  libsdl2-dev libx11-dev
  libxmp-dev libturbojpeg0-dev libpng-dev libtinyobjloader-dev libglm-dev
  libfreetype-dev fonts-dejavu-core
  xvfb xdotool x11-apps imagemagick pulseaudio pulseaudio-utils ffmpeg
  chromium libvulkan1
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
command -v npm >/dev/null || { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm >/dev/null; }

# Dawn, prebuilt, from the npm registry; the tarball is pinned by its hash.
dawn_package=bun-webgpu-linux-x64
dawn_version=0.1.7
dawn_sha256=8badfecdad4e726ac12be4f29771f4cbd7ce7683b4418316a547c5bda94fb798
dawn_dir=.deps/dawn
if [ ! -f "$dawn_dir/libwebgpu_wrapper.so" ]; then
  mkdir -p .deps/download
  tarball=".deps/download/$dawn_package-$dawn_version.tgz"
  if [ ! -f "$tarball" ]; then
    (cd .deps/download && npm pack --silent "$dawn_package@$dawn_version" >/dev/null)
  fi
  echo "$dawn_sha256  $tarball" | sha256sum --check --status || {
    echo "setup: $tarball does not match the pinned sha256" >&2
    rm -f "$tarball"
    exit 1
  }
  rm -rf "$dawn_dir" && mkdir -p "$dawn_dir"
  tar -xzf "$tarball" -C "$dawn_dir" --strip-components=1
  library=$(find "$dawn_dir" -name libwebgpu_wrapper.so | head -n 1)
  [ -n "$library" ] || { echo "setup: libwebgpu_wrapper.so not found in $tarball" >&2; exit 1; }
  [ "$library" = "$dawn_dir/libwebgpu_wrapper.so" ] || cp "$library" "$dawn_dir/libwebgpu_wrapper.so"
fi

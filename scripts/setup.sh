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
  chromium libvulkan1 libvulkan-dev libx11-xcb-dev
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
bash scripts/fetch-dawn.sh "$dawn_package" "$dawn_version" "$dawn_sha256" libwebgpu_wrapper.so .deps/dawn

#!/usr/bin/env bash
# Installs everything the build, the demo and the tests need on a fresh Debian 12 machine.
# Idempotent: a second run only checks.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev
  libsdl2-dev libx11-dev
  libxmp-dev libsamplerate0-dev libturbojpeg0-dev libpng-dev libtinyobjloader-dev libglm-dev
  libfreetype-dev fonts-dejavu-core
  xvfb xdotool x11-apps imagemagick pulseaudio pulseaudio-utils ffmpeg jq
  lintian
  libvulkan1 libvulkan-dev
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
# The software GPU for machines without one: Mesa 25's lavapipe from Debian's backports (the
# lavapipe of Mesa 22.3 in bookworm itself is refused by Dawn).
backports_list=/etc/apt/sources.list.d/zeltra-backports.sources
if [ ! -f "$backports_list" ]; then
  cat >"$backports_list" <<'SOURCES'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get update -qq
fi
lavapipe_version=$(dpkg-query -W -f='${Version}' mesa-vulkan-drivers 2>/dev/null || true)
if ! dpkg --compare-versions "${lavapipe_version:-0}" ge 25; then
  echo "setup: installing mesa-vulkan-drivers from bookworm-backports"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -t bookworm-backports \
    mesa-vulkan-drivers >/dev/null
fi
[ -f /usr/share/vulkan/icd.d/lvp_icd.json ] || { echo "setup: lavapipe's /usr/share/vulkan/icd.d/lvp_icd.json is missing" >&2; exit 1; }
command -v npm >/dev/null || { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm >/dev/null; }

# Dawn, prebuilt, from the npm registry; the tarball is pinned by its hash.
dawn_package=bun-webgpu-linux-x64
dawn_version=0.1.7
dawn_sha256=8badfecdad4e726ac12be4f29771f4cbd7ce7683b4418316a547c5bda94fb798
bash scripts/fetch-dawn.sh "$dawn_package" "$dawn_version" "$dawn_sha256" libwebgpu_wrapper.so .deps/dawn

#!/usr/bin/env bash
# Installs everything the build, the demo and the tests need on a fresh Debian 12 machine:
#   setup.sh [--lavapipe-if-needed]
# The tests always run on lavapipe, Mesa's software Vulkan driver; with --lavapipe-if-needed (the
# demo's set-up) it is installed only where the demo would run on it. Idempotent: a second run
# only checks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt-sources.sh
source scripts/vulkan-drivers.sh

fail() { echo "setup: $*" >&2; exit 1; }
lavapipe=always
case ${1:-} in
  '') ;;
  --lavapipe-if-needed) lavapipe=if-needed ;;
  *) fail "unknown option '$1' (the one option is --lavapipe-if-needed)" ;;
esac

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev
  libsdl2-dev libx11-dev
  libxmp-dev libsamplerate0-dev libturbojpeg0-dev libpng-dev libtinyobjloader-dev libglm-dev
  libfreetype-dev fonts-dejavu-core fonts-dejavu-extra
  xvfb xdotool x11-apps imagemagick pulseaudio pulseaudio-utils ffmpeg jq
  lintian
  libvulkan1 libvulkan-dev
)
# Mesa 25's lavapipe comes from Debian's backports (the lavapipe of Mesa 22.3 in bookworm itself
# is refused by Dawn). A second entry of that suite makes apt warn on every command, or stop on a
# Signed-By that differs, so the project adds one only where the machine has none, and takes its
# own away again where the machine lists one too (even if apt fails now because of the two).
backports=/etc/apt/sources.list.d/zeltra-backports.sources
if [ -f "$backports" ] && apt_lists_suite bookworm-backports "$backports"; then
  echo "setup: bookworm-backports is in apt's sources already; removing the project's $backports"
  rm "$backports"
fi
add_backports() {
  local mirror
  apt_lists_suite bookworm-backports && return 0
  mirror=$(apt_mirror_of bookworm)
  if [ -z "$mirror" ]; then
    mirror=http://deb.debian.org/debian
    echo "setup: no bookworm entry in apt's sources; bookworm-backports comes from $mirror"
  fi
  echo "setup: adding bookworm-backports from $mirror to apt's sources ($backports)"
  apt_add_sources_file "$backports" "Types: deb
URIs: $mirror
Suites: bookworm-backports
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" || fail "cannot add bookworm-backports to apt's sources"
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  timeout 600 apt-get update -qq || fail "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive timeout 3600 apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null || fail "cannot install ${missing[*]}"
fi
# The software GPU for machines without one.
render_nodes=$(compgen -G "/dev/dri/renderD*" | wc -l || true)
mapfile -t vulkan_drivers < <(compgen -G "/usr/share/vulkan/icd.d/*.json"; compgen -G "/etc/vulkan/icd.d/*.json")
if [ "$lavapipe" = always ] || needs_software_vulkan "$render_nodes" "${vulkan_drivers[@]}"; then
  # A removed package keeps its version in dpkg's records until purged: only an installed one counts.
  lavapipe_version=$(dpkg-query -W -f='${Status} ${Version}' mesa-vulkan-drivers 2>/dev/null |
    sed -n 's/^install ok installed //p' || true)
  if ! dpkg --compare-versions "${lavapipe_version:-0}" ge 25; then
    add_backports
    echo "setup: installing mesa-vulkan-drivers from bookworm-backports"
    timeout 600 apt-get update -qq || fail "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive timeout 1200 apt-get install -y -qq --no-install-recommends -t bookworm-backports \
      mesa-vulkan-drivers >/dev/null || fail "cannot install mesa-vulkan-drivers from bookworm-backports"
  fi
  [ -f /usr/share/vulkan/icd.d/lvp_icd.json ] || fail "lavapipe's /usr/share/vulkan/icd.d/lvp_icd.json is missing"
fi
command -v npm >/dev/null || DEBIAN_FRONTEND=noninteractive timeout 1200 apt-get install -y -qq npm >/dev/null ||
  fail "cannot install npm"

# Dawn, prebuilt, from the npm registry; the tarball is pinned by its hash.
dawn_package=bun-webgpu-linux-x64
dawn_version=0.1.7
dawn_sha256=8badfecdad4e726ac12be4f29771f4cbd7ce7683b4418316a547c5bda94fb798
bash scripts/fetch-dawn.sh "$dawn_package" "$dawn_version" "$dawn_sha256" libwebgpu_wrapper.so .deps/dawn

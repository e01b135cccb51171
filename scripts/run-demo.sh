#!/usr/bin/env bash
# Sets up this machine, builds, and runs the demo. Without a display it starts its own Xvfb
# screen and PulseAudio null sink, plays the show for ZELTRA_HEADLESS_SECONDS (default 60),
# saves a screenshot to build/headless-screenshot.png and ends the demo with Escape.
set -euo pipefail
cd "$(dirname "$0")/.."
# lavapipe only where the demo runs on it; the tests always do.
bash scripts/setup.sh --lavapipe-if-needed >&2
bash scripts/build.sh >&2
program=build/src/app/zeltra_demo

# Without a GPU render node, Vulkan runs on lavapipe, Mesa's software driver.
if ! compgen -G "/dev/dri/renderD*" >/dev/null && [ -z "${VK_ICD_FILENAMES:-}" ]; then
  export VK_ICD_FILENAMES=/usr/share/vulkan/icd.d/lvp_icd.json
fi

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

started=()
runtime_dir=$(mktemp -d /tmp/zeltra-run-XXXXXX)
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime_dir"
}
trap cleanup EXIT

exec {display_pipe}<> <(:)
Xvfb -displayfd "$display_pipe" -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null &
started+=($!)
read -r -u "$display_pipe" display_number
export DISPLAY=":$display_number"

export XDG_RUNTIME_DIR="$runtime_dir"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --system=false \
  --load="module-null-sink sink_name=demo_sink" --load=module-native-protocol-unix 2>/dev/null &
started+=($!)
for _ in $(seq 100); do [ -S "$runtime_dir/pulse/native" ] && break; sleep 0.1; done
export SDL_AUDIODRIVER=pulseaudio

export ZELTRA_LOG="${ZELTRA_LOG:-info}"
"$program" &
demo=$!
started+=("$demo")
echo "run-demo: headless on display $DISPLAY for ${ZELTRA_HEADLESS_SECONDS:-60} s" >&2
sleep "${ZELTRA_HEADLESS_SECONDS:-60}"
xwd -root -silent | convert xwd:- build/headless-screenshot.png
echo "run-demo: screenshot in build/headless-screenshot.png" >&2
xdotool key Escape
status=0
wait "$demo" || status=$?
echo "run-demo: the demo ended with status $status" >&2
exit "$status"

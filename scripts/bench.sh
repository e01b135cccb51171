#!/usr/bin/env bash
# Runs every benchmark fully and prints the table of docs/performance.md from the results.
#   bash scripts/bench.sh [RESULTS_DIR]          (build/bench-results by default)
# Builds first (scripts/build.sh); the Windows rows need build-windows/ (scripts/build-windows.sh)
# and are left out without it. Each benchmark's output is kept in RESULTS_DIR as JSON (text for
# memory_record and the whole show); `bash scripts/bench.sh --table RESULTS_DIR` prints the
# table again from kept results. Takes one to two hours here, most of it the whole show's capture
# (half an hour on a quiet machine, an hour on a busy one), memory_record's ten minutes and the
# Windows runs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

print_only=false
if [ "${1:-}" = --table ]; then
  print_only=true
  shift
fi
results=${1:-build/bench-results}
export VK_ICD_FILENAMES=${VK_ICD_FILENAMES:-/usr/share/vulkan/icd.d/lvp_icd.json}
headless=build/tests/headless/run_headless
wine=build/tests/wine/run_wine.sh
command -v jq >/dev/null || { echo "bench: jq is missing: run scripts/setup.sh" >&2; exit 1; }

# run NAME [COMMAND...]: the benchmark's JSON into RESULTS_DIR/NAME.json.
run() {
  local name=$1
  shift
  echo "bench: $name" >&2
  "$@" --benchmark_out="$results/$name.json" --benchmark_out_format=json >/dev/null
}
repeated=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)

if ! $print_only; then
  bash scripts/build.sh >/dev/null
  mkdir -p "$results"
  rm -f "$results"/*
  for n in 1 2 3 4 5; do  # the launch is measured once per process
    run "startup_bench-$n" "$headless" build/bench/app/startup_bench
  done
  run frame_cycle_bench "$headless" build/bench/app/frame_cycle_bench --benchmark_min_time=5
  run frame_work_bench build/bench/demo/frame_work_bench --benchmark_min_time=2 "${repeated[@]}"
  run scene_shader_bench build/bench/demo/scene_shader_bench --benchmark_min_time=2 "${repeated[@]}"
  run smoke_bench build/bench/demo/smoke_bench --benchmark_min_time=2 "${repeated[@]}"
  run capture_bench build/bench/capture/capture_bench --benchmark_min_time=1 "${repeated[@]}"
  run demo_bench build/bench/demo/demo_bench "${repeated[@]}"
  run audio_player_benchmark build/bench/audio/audio_player_benchmark --benchmark_min_time=2 "${repeated[@]}"
  run image_loading_bench build/bench/texture/image_loading_bench --benchmark_min_time=2 "${repeated[@]}"
  run model_loading_bench build/bench/resources/model_loading_bench "${repeated[@]}"
  if [ -f build-windows/bin/zeltra_demo.exe ]; then
    for n in 1 2 3 4 5; do
      run "startup_bench.exe-$n" "$headless" "$wine" build-windows/bin/startup_bench.exe
    done
    run frame_work_bench.exe "$headless" "$wine" build-windows/bin/frame_work_bench.exe \
      --benchmark_min_time=2 "${repeated[@]}"
  fi
  echo "bench: memory_record (ten minutes)" >&2
  build/bench/app/memory_record >"$results/memory_record.txt"
  echo "bench: the whole show as a 60 fps video, every step written (half an hour to an hour)" >&2
  bash bench/capture/whole_show_time.sh build --fps 60 --video show.mp4 >"$results/whole_show.txt" 2>&1
fi

# fig NAME RUN FIELD: the median over the runs named RUN in NAME.json or NAME-1.json ... (their
# medians when repeated) of FIELD, a counter, or real_time / cpu_time in the run's own unit.
# "?" where there is none, as for a benchmark that was not run.
fig() {
  cat $(compgen -G "$results/$1.json"; compgen -G "$results/$1-[0-9]*.json") 2>/dev/null | jq -rs --arg run "$2" --arg field "$3" '
    [.[].benchmarks[] | select(.run_name == $run and (.run_type == "iteration" or .aggregate_name == "median"))
     | .[$field] | numbers] | sort | if length == 0 then "?" else .[(length - 1) / 2 | floor] end' 2>/dev/null || echo "?"
}
# Three significant figures at most, without trailing zeros.
round() { awk -v x="$1" 'BEGIN { if (x == "?") { print x; exit } a = x < 0 ? -x : x; d = a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
  s = sprintf("%." d "f", x); if (d) sub(/\.?0+$/, "", s); print s }'; }
# f NAME RUN FIELD [SCALE]: fig, times SCALE, rounded.
f() { round "$(awk -v x="$(fig "$1" "$2" "$3")" -v s="${4:-1}" 'BEGIN { print x == "?" ? x : x * s }')"; }
row() { echo "| $1 | $2 | $3 |"; }

echo "| measured | figure | benchmark |"
echo "|---|---|---|"
row "one-sample full-screen pass (the yardstick)" \
  "$(f smoke_bench one_sample_pass_at_render_size/manual_time real_time) ms" '`smoke_bench`'
label="slide frame: main thread's CPU / GPU per frame, GPU as x one-sample pass"
for kind in slide blank discs bolts ocean smoke; do
  run_name=frame_work/$kind/manual_time
  row "${label:-$kind frame}" \
    "$(f frame_work_bench "$run_name" cpu_time 0.001) ms / $(f frame_work_bench "$run_name" gpu_ms) ms, $(f frame_work_bench "$run_name" gpu_x_one_sample_pass) x" \
    '`frame_work_bench`'
  label=
done
row "passes as x one-sample pass: disc, bloom, ocean, composite" \
  "$(for pass in Disc Bloom Ocean Composite; do f scene_shader_bench "BM_${pass}Pass/real_time" x_one_sample; done | paste -sd/ | sed 's|/| / |g')" \
  '`scene_shader_bench`'
row "smoke compute pass, 6 / 8 dispatches; ray march; as x one-sample pass" \
  "$(f smoke_bench smoke_compute_pass/six_dispatches/manual_time x_one_sample_pass) / $(f smoke_bench smoke_compute_pass/eight_dispatches/manual_time x_one_sample_pass); $(f smoke_bench smoke_render_pass/simulated_smoke/manual_time x_one_sample_pass)" \
  '`smoke_bench`'
launch=launch_to_first_frame/iterations:1/repeats:1/manual_time
row "launch to first presented frame (medians of 5 processes)" \
  "$(f startup_bench $launch real_time) ms (process CPU $(f startup_bench $launch process_cpu_ms) ms): $(f startup_bench $launch before_event_loop_ms) ms loading the program, $(f startup_bench $launch init_app_state_ms) ms \`init_app_state\`, $(f startup_bench $launch first_frame_ms) ms the first frame" \
  '`startup_bench`'
row "the same, as x decode-only time of the 25 pictures on one core" \
  "$(f startup_bench $launch x_decode_one_core) x by wall time (decoding $(f startup_bench $launch decode_one_core_ms) ms); $(f startup_bench $launch cpu_x_decode_one_core) x by processor time" \
  '`startup_bench`'
build=build_demo_state_by_phase/manual_time
row "\`build_demo_state\`, main thread's CPU time" \
  "$(f startup_bench $build cpu_ms) ms: slides $(f startup_bench $build slides_cpu_ms), environment picture $(f startup_bench $build environment_cpu_ms), smoke objects $(f startup_bench $build smoke_cpu_ms), pipelines $(f startup_bench $build pipelines_cpu_ms), music player $(f startup_bench $build music_cpu_ms), the rest $(f startup_bench $build rest_cpu_ms); $(f startup_bench $build cpu_x_decode_one_core) x decode-only" \
  '`startup_bench`'
row "the show's frame cycle on a window, with the music" \
  "$(f frame_cycle_bench BM_ShowFrameCycle/real_time real_time) ms a frame" '`frame_cycle_bench`'
row "audio player" \
  "$(round "$(awk -v ms="$(fig audio_player_benchmark BM_RenderOneSecondOfMusic real_time)" 'BEGIN { print ms == "?" ? ms : 1000 / ms }')") x real time; lock held $(f audio_player_benchmark BM_CallbackLockHoldPerBuffer/48000 real_time) µs per 256-frame buffer at 48 kHz, $(f audio_player_benchmark BM_CallbackLockHoldPerBuffer/192000 real_time) µs per 1024-frame buffer at 192 kHz" \
  '`audio_player_benchmark`'
row "the 25 pictures: decoded / decoded and uploaded" \
  "$(f image_loading_bench decode_all_images real_time) / $(f image_loading_bench decode_and_upload_all_images real_time) ms" \
  '`image_loading_bench`'
if [ -f "$results/memory_record.txt" ]; then
  row "resident memory after start-up" "$(sed -n 's/^after start-up: \([0-9.]* MB\).*peak \([0-9.]* MB\).*/\1, peak \2/p' "$results/memory_record.txt"); $(sed -n 's/^  = baseline + //p' "$results/memory_record.txt")" '`memory_record`'
  row "resident memory over ten minutes" "$(sed -n 's/^growth after the first minute: //p' "$results/memory_record.txt")" '`memory_record`'
fi
for kind in slide blank discs bolts ocean smoke; do
  row "capture, $kind step: updated (beside update_demo alone) / written (beside update and passes alone); wall ms, x one-sample pass" \
    "$(f capture_bench capture_step/${kind}_updated ms) ($(f capture_bench capture_step/${kind}_update_only ms)) / $(f capture_bench capture_step/${kind}_written ms), $(f capture_bench capture_step/${kind}_written x_one_sample_pass) x ($(f capture_bench capture_step/${kind}_update_and_passes ms), $(f capture_bench capture_step/${kind}_update_and_passes x_one_sample_pass) x)" \
    '`capture_bench`'
done
if [ -f "$results/whole_show.txt" ]; then
  row "the whole show as a 60 fps video, every step written (\`--fps 60 --video\`)" \
    "$(grep -hE '^(whole show: |[0-9]+ frames written$)' "$results/whole_show.txt" | sed 's/^whole show: //' | paste -sd';' | sed 's/;/; /g')" \
    '`whole_show_time.sh`'
fi
if [ -f "$results/frame_work_bench.exe.json" ]; then
  row "Windows build under Wine against the Linux build: GPU per frame, slide / discs / ocean" \
    "$(for kind in slide discs ocean; do echo "$(f frame_work_bench.exe frame_work/$kind/manual_time gpu_ms) against $(f frame_work_bench frame_work/$kind/manual_time gpu_ms) ms"; done | paste -sd';' | sed 's/;/; /g')" \
    '`frame_work_bench`'
  row "the same: launch to first presented frame (medians of 5)" \
    "$(f startup_bench.exe $launch real_time) ms against $(f startup_bench $launch real_time) ms: $(f startup_bench.exe $launch before_event_loop_ms) ms before the program's \`main\`" \
    '`startup_bench`'
fi

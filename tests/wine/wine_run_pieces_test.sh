#!/usr/bin/env bash
# The decisions run_wine.sh makes on its own, without Wine: Wine's words told from a program's,
# the desktop's state from the registry, a prefix copied across filesystems, and a prefix's
# processes ended, its own and no others.
#   wine_run_pieces_test.sh SCRATCH_FOLDER
set -uo pipefail
here=$(dirname "$0")
. "$here/wine_prefix.sh"
. "$here/wine_startup.sh"
scratch=$(mktemp -d "$1/wine-run-pieces-XXXXXX")
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# What Wine or a program wrote | whether Wine did not start
while IFS='|' read -r output expected; do
  printf '%s\r\n' "0100:fixme:hid:handle_IRP_MN_QUERY_ID Unhandled type 00000005" "$output" >"$scratch/output"
  found=$(wine_did_not_start "$scratch/output") && verdict=yes || verdict=no
  [ "$verdict" = "$expected" ] || fail "wine_did_not_start says $verdict to: $output"
  [ "$verdict" = no ] || [ "$found" = "$output" ] || fail "wine_did_not_start names \"$found\" for: $output"
done <<'EOF'
0024:err:vulkan:init_vulkan Failed to load Wine graphics driver supporting Vulkan.|yes
0024:err:winediag:nodrv_CreateWindow Application tried to create a window, but no driver could be loaded.|yes
0024:err:winediag:nodrv_CreateWindow The explorer process failed to start.|yes
0024:err:win:get_desktop_window failed to start explorer c0000142|yes
wine: failed to map the shared user data: c0000018|yes
0020:err:environ:run_wineboot boot event wait timed out|yes
wine: for some mysterious reason, the wine server never started.|yes
fatal error: webgpu_wrapper.dll is missing from Z:\tmp: it comes with zeltra_demo.exe|no
no Vulkan adapter for the tests|no
0048:err:ole:start_rpcss Failed to start RpcSs service|no
[  FAILED  ] GpuTest.DrawsTheSmoke (120 ms)|no
EOF

# What `reg query` printed of the displays' graphics drivers | the desktop's state
while IFS='|' read -r driver expected; do
  if [ -n "$driver" ]; then
    printf '\r\n%s\r\n    GraphicsDriver    REG_SZ    %s\r\n\r\nSearch complete. Number of matches found: 1\r\n' \
      'HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Video\{0aa6c6cf-96a9-4168-8d06-224279152312}\0000' \
      "$driver" >"$scratch/desktop"
  else
    printf '\r\nSearch complete. Number of matches found: 0\r\n' >"$scratch/desktop"
  fi
  state=$(desktop_state "$scratch/desktop")
  [ "$state" = "$expected" ] || fail "desktop_state says $state where the driver is \"$driver\""
done <<'EOF'
winex11.drv|started
null|failed
|starting
EOF

# A template on the scratch folder's filesystem is copied with links; one on another filesystem
# (a tmpfs) with a plain copy. Either way the registry's files are the prefix's own.
make_template() {
  mkdir -p "$1/drive_c/windows/system32"
  echo kernel32 >"$1/drive_c/windows/system32/kernel32.dll"
  echo registry >"$1/system.reg"
  echo user >"$1/user.reg"
}
other_filesystem=$(mktemp -d /dev/shm/wine-template-XXXXXX)
ending() {
  rm -rf "$other_filesystem" "$scratch"
  # shellcheck disable=SC2046 # one id a word
  kill -KILL $(prefix_processes "$scratch/ended") $(prefix_processes "$scratch/kept") 2>/dev/null
}
trap ending EXIT
for template in "$scratch/template" "$other_filesystem/template"; do
  make_template "$template"
  prefix="$scratch/prefix"
  rm -rf "$prefix" && mkdir "$prefix"
  if ! copy_prefix "$template" "$prefix"; then
    fail "copy_prefix cannot copy $template"
    continue
  fi
  system32=drive_c/windows/system32/kernel32.dll
  cmp --quiet "$template/$system32" "$prefix/$system32" || fail "no kernel32.dll in the copy of $template"
  [ "$(stat --format=%i "$prefix/system.reg")" != "$(stat --format=%i "$template/system.reg")" ] ||
    fail "the copy of $template shares system.reg with it"
  echo changed >>"$prefix/user.reg"
  [ "$(cat "$template/user.reg")" = user ] || fail "writing the copy's user.reg changed $template's"
  [ "$template" != "$scratch/template" ] || [ "$(stat --format=%h "$template/$system32")" = 2 ] ||
    fail "copy_prefix did not link the files on one filesystem"
done
[ "$(stat --format=%d "$scratch")" != "$(stat --format=%d "$other_filesystem")" ] ||
  fail "/dev/shm is on the scratch folder's filesystem: the copy across filesystems was not tried"
message=$(copy_prefix "$scratch/template" /proc/prefix 2>&1) && fail "copy_prefix into /proc succeeded"
[[ "$message" == "run_wine: cannot copy the Wine prefix $scratch/template to /proc/prefix: "* ]] ||
  fail "copy_prefix into /proc says: $message"

# Three processes in each of two prefixes, neither this script's children nor in its session, as
# Wine's server is: one that ignores TERM, its child, and another. Ending one prefix ends its own
# and leaves the other's.
wineserver=true
for name in ended kept; do
  mkdir -p "$scratch/$name"
  (
    export WINEPREFIX="$scratch/$name"
    setsid bash -c 'trap "" TERM; sleep 300; :' </dev/null >/dev/null 2>&1 &
    setsid sleep 300 </dev/null >/dev/null 2>&1 &
  )
done
count() { prefix_processes "$scratch/$1" | wc -l; }
for _ in $(seq 100); do
  [ "$(count ended)" = 3 ] && [ "$(count kept)" = 3 ] && break
  sleep 0.1
done
[ "$(count ended)" = 3 ] || fail "prefix_processes finds $(count ended) of a prefix's 3 processes"
end_prefix "$scratch/ended" 1
[ "$(count ended)" = 0 ] || fail "end_prefix left $(count ended) processes of its prefix running"
[ ! -e "$scratch/ended" ] || fail "end_prefix left its prefix's folder"
[ "$(count kept)" = 3 ] || fail "end_prefix ended another prefix's processes: $(count kept) of 3 left"

[ "$failed" = 0 ] && echo "all passed"
exit "$failed"

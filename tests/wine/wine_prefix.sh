# A Wine prefix for one run, copied from the template the build makes once, and ended with the
# run: its server, its services and its desktop, which would otherwise outlive it.
# Needs `wineserver`, the path of Wine's server program.

# copy_prefix TEMPLATE PREFIX: PREFIX, an empty folder, becomes a copy of TEMPLATE whose files are
# hard links, but for the registry's: Wine's server writes those in place, which through a link
# would change every run's. Where links cannot be made (another filesystem) the files are
# copied, which takes seconds. On failure says what could not be made.
copy_prefix() {
  local template=$1 prefix=$2 reason
  if ! cp --archive --link "$template/." "$prefix/" 2>/dev/null; then
    reason=$({ rm -rf -- "$prefix" && mkdir -- "$prefix" && cp --archive "$template/." "$prefix/"; } 2>&1) ||
      { echo "run_wine: cannot copy the Wine prefix $template to $prefix: $reason" >&2; return 1; }
  fi
  reason=$(cp --remove-destination "$template"/*.reg "$prefix/" 2>&1) ||
    { echo "run_wine: cannot copy the registry of $template to $prefix: $reason" >&2; return 1; }
}

# prefix_processes PREFIX: the ids of the processes running in PREFIX. Wine hands WINEPREFIX on
# to every process it starts, its server included, which leaves the caller's process group.
prefix_processes() {
  grep --files-with-matches --no-messages --null-data --line-regexp --fixed-strings "WINEPREFIX=$1" \
    /proc/[0-9]*/environ | cut --delimiter=/ --fields=3
}

# stop_prefix PREFIX [GRACE]: gives the prefix's server GRACE seconds to end by itself, as it
# does a few seconds after its last program, then has it kill its processes and kills whatever
# of the prefix is left. Without GRACE it kills at once.
stop_prefix() {
  local prefix=$1 grace=${2:-} left
  if [ -z "$grace" ] || ! WINEPREFIX=$prefix timeout "$grace" "$wineserver" --wait 2>/dev/null; then
    WINEPREFIX=$prefix timeout 5 "$wineserver" --kill 2>/dev/null
  fi
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    left=$(prefix_processes "$prefix")
    [ -n "$left" ] || return 0
    # shellcheck disable=SC2086 # one id a word
    kill -KILL $left 2>/dev/null
    sleep 0.5
  done
  echo "run_wine: processes $left of $prefix did not end" >&2
}

# end_prefix PREFIX [GRACE]: stops the prefix as stop_prefix does and removes it.
end_prefix() {
  stop_prefix "$@"
  rm -rf -- "$1"
}

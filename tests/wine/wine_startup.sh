# Tells Wine failing to start a program from the program's own faults, by Wine's own words.
# Under load Wine's desktop process (explorer) may not come up in time: the program then has no
# graphics driver, so no window and no Vulkan. A process may also fail to be mapped at all.
# Both pass on the next try; a program never prints these.

wine_startup_failures=(
  "Failed to load Wine graphics driver supporting Vulkan"
  "The explorer process failed to start"
  "failed to start explorer"
  "no driver could be loaded"
  "failed to map the shared user data"
  "boot event wait timed out"
  "the wine server never started"
  "the wine server failed to run"
)

# wine_did_not_start FILE: status 0 when FILE, what a run under Wine wrote, says that Wine did
# not start, and that line of it on standard output.
wine_did_not_start() {
  local line
  line=$(grep --max-count=1 --fixed-strings "${wine_startup_failures[@]/#/--regexp=}" -- "$1") || return 1
  echo "${line%$'\r'}"
}

# desktop_state FILE: what FILE, what `reg query` printed of the graphics drivers of a prefix's
# displays, tells of its desktop: "started" once Explorer, Wine's desktop, has loaded a driver,
# "failed" where it could load none (it writes "null" then), "starting" before it has written.
desktop_state() {
  awk '{ sub(/\r$/, "") }
       $1 == "GraphicsDriver" { state = $3 == "null" ? "failed" : "started" }
       END { print state ? state : "starting" }' "$1"
}

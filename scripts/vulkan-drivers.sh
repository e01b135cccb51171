# Whether this machine needs lavapipe, Mesa's software Vulkan driver, to run the demo. Sourced.

# Succeeds when the demo would run on the software driver: with no GPU (no render node) or no
# Vulkan driver for one (every installed driver file, ICD..., is lavapipe's).
#   needs_software_vulkan RENDER_NODE_COUNT ICD...
needs_software_vulkan() {
  local render_nodes=$1 icd
  shift
  ((render_nodes > 0)) || return 0
  for icd in "$@"; do
    case ${icd##*/} in
      lvp_icd*) ;;
      *) return 1 ;;
    esac
  done
  return 0
}

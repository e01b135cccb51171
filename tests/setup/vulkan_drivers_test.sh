#!/usr/bin/env bash
# When the demo's set-up installs lavapipe:
#   vulkan_drivers_test.sh SCRIPTS_FOLDER
set -uo pipefail
source "$1/vulkan-drivers.sh"
failures=0
# wanted, render nodes, the driver files installed
cases=(
  "yes 0"
  "yes 0 /usr/share/vulkan/icd.d/radeon_icd.x86_64.json"
  "yes 1"
  "yes 1 /usr/share/vulkan/icd.d/lvp_icd.json /usr/share/vulkan/icd.d/lvp_icd.x86_64.json"
  "no 1 /usr/share/vulkan/icd.d/lvp_icd.json /usr/share/vulkan/icd.d/intel_icd.x86_64.json"
  "no 2 /etc/vulkan/icd.d/nvidia_icd.json"
)
for case in "${cases[@]}"; do
  read -r wanted render_nodes drivers <<<"$case"
  # shellcheck disable=SC2086 # the driver files are words
  needs_software_vulkan "$render_nodes" $drivers && got=yes || got=no
  [ "$got" = "$wanted" ] || { echo "FAILED: lavapipe needed with $render_nodes render nodes and [${drivers:-}]: $got"; failures=1; }
done
((failures)) || echo "lavapipe needed: all cases pass"
exit "$failures"

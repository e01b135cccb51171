#!/usr/bin/env bash
# Fetches a prebuilt Dawn library from the npm registry, its tarball pinned by its hash:
#   fetch-dawn.sh PACKAGE VERSION SHA256 LIBRARY FOLDER
# leaves FOLDER/LIBRARY; does nothing when it is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
package=$1 version=$2 sha256=$3 library_name=$4 folder=$5
[ -f "$folder/$library_name" ] && exit 0
mkdir -p .deps/download
tarball=".deps/download/$package-$version.tgz"
if [ ! -f "$tarball" ]; then
  (cd .deps/download && timeout 600 npm pack --silent "$package@$version" >/dev/null) || {
    echo "fetch-dawn: cannot download $package@$version from the npm registry" >&2
    rm -f "$tarball"
    exit 1
  }
fi
echo "$sha256  $tarball" | sha256sum --check --status || {
  echo "fetch-dawn: $tarball does not match the pinned sha256" >&2
  rm -f "$tarball"
  exit 1
}
rm -rf "$folder" && mkdir -p "$folder"
tar -xzf "$tarball" -C "$folder" --strip-components=1
library=$(find "$folder" -name "$library_name" | head -n 1)
[ -n "$library" ] || { echo "fetch-dawn: $library_name not found in $tarball" >&2; exit 1; }
[ "$library" = "$folder/$library_name" ] || cp "$library" "$folder/$library_name"

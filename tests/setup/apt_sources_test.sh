#!/usr/bin/env bash
# The set-up's reading and extending of apt's sources, on the forms Debian machines have them in:
#   apt_sources_test.sh SCRIPTS_FOLDER
set -uo pipefail
source "$1/apt-sources.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# machine NAME: a fresh apt folder, the current one from now on. put FILE: stdin becomes its FILE.
machine() { apt_folder=$work/$1; mkdir -p "$apt_folder/sources.list.d"; }
put() { cat >"$apt_folder/$1"; }

expect() {
  local what=$1 wanted=$2 got=$3
  [ "$wanted" = "$got" ] && return 0
  failures=$((failures + 1))
  printf 'FAILED: %s (%s)\n--- wanted\n%s\n--- got\n%s\n' "$what" "${apt_folder##*/}" "$wanted" "$got"
}
lists() { apt_lists_suite "$@" && echo yes || echo no; }

# What debootstrap writes, with the lines the installer adds for updates and security.
machine debootstrap
put sources.list <<'EOF'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://security.debian.org/debian-security bookworm-security main
EOF
expect "mirror" http://deb.debian.org/debian "$(apt_mirror_of bookworm)"
expect "backports listed" no "$(lists bookworm-backports)"
expect "source stanzas" "Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm-updates
Components: main

Types: deb-src
URIs: http://security.debian.org/debian-security
Suites: bookworm-security
Components: main" "$(apt_missing_source_stanzas none bookworm bookworm-updates bookworm-security)"

# What Debian's installer writes, source packages included, and backports as Debian's
# backports page says to add them.
machine installer
put sources.list <<'EOF'
#deb cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 NETINST with firmware 20240210-11:27]/ bookworm contrib main non-free-firmware

deb http://ftp.de.debian.org/debian/ bookworm main non-free-firmware
deb-src http://ftp.de.debian.org/debian/ bookworm main non-free-firmware

deb http://security.debian.org/debian-security bookworm-security main non-free-firmware
deb-src http://security.debian.org/debian-security bookworm-security main non-free-firmware

# bookworm-updates, to get updates before a point release is made;
deb http://ftp.de.debian.org/debian/ bookworm-updates main non-free-firmware
deb-src http://ftp.de.debian.org/debian/ bookworm-updates main non-free-firmware
deb http://deb.debian.org/debian bookworm-backports main # as the backports page says
EOF
expect "mirror" http://ftp.de.debian.org/debian/ "$(apt_mirror_of bookworm)"
expect "backports listed" yes "$(lists bookworm-backports /etc/apt/sources.list.d/zeltra-backports.sources)"
expect "source stanzas" "" "$(apt_missing_source_stanzas none bookworm bookworm-updates bookworm-security)"

# Backports in a file apt reads after the project's own.
machine late-backports
put sources.list <<'EOF'
deb http://deb.debian.org/debian bookworm main
EOF
put sources.list.d/zeltra-backports.sources <<'EOF'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
put sources.list.d/zz-backports.list <<'EOF'
deb http://deb.debian.org/debian bookworm-backports main
EOF
ours=$apt_folder/sources.list.d/zeltra-backports.sources
expect "backports listed but by the project" yes "$(lists bookworm-backports "$ours")"
expect "order apt reads in" "sources.list zeltra-backports.sources zz-backports.list" \
  "$(apt_source_entries | awk '{ sub(/.*\//, "", $1); printf "%s%s", (NR > 1 ? " " : ""), $1 }')"
rm "$apt_folder/sources.list.d/zz-backports.list"
expect "backports listed by the project only" no "$(lists bookworm-backports "$ours")"

# A cloud image's deb822 file, the project's own files and a file apt ignores.
machine cloud
put sources.list.d/debian.sources <<'EOF'
Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
put sources.list.d/zeltra-deb-src.sources <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates bookworm-security
Components: main
EOF
put sources.list.d/nodesource.sources.disabled <<'EOF'
Types: deb
URIs: https://deb.nodesource.com/node_20.x
Suites: bookworm
Components: main
EOF
expect "mirror" http://deb.debian.org/debian "$(apt_mirror_of bookworm)"
expect "source stanzas beside the project's" "" \
  "$(apt_missing_source_stanzas none bookworm bookworm-updates bookworm-security)"
expect "source stanzas" "Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
  "$(apt_missing_source_stanzas "$apt_folder/sources.list.d/zeltra-deb-src.sources" bookworm bookworm-updates bookworm-security)"

# Options, fields in any case, a disabled stanza, a key written into a stanza, another archive.
machine options
put sources.list <<'EOF'
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://mirror.example/debian bookworm main contrib
deb https://deb.nodesource.com/node_20.x nodistro main
deb http://mirror.example/extra bookworm main
EOF
put sources.list.d/more.sources <<'EOF'
types: deb deb-src
uris: http://mirror.example/debian
suites: bookworm-updates
components: main

Types: deb
URIs: http://mirror.example/debian
Suites: bookworm-backports
Components: main
Enabled: no

Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZfake
 -----END PGP PUBLIC KEY BLOCK-----
EOF
expect "mirror" http://mirror.example/debian "$(apt_mirror_of bookworm)"
expect "a disabled stanza" no "$(lists bookworm-backports)"
expect "entries" "deb http://mirror.example/debian bookworm /usr/share/keyrings/debian-archive-keyring.gpg main contrib
deb https://deb.nodesource.com/node_20.x nodistro - main
deb http://mirror.example/extra bookworm - main
deb http://mirror.example/debian bookworm-updates - main
deb-src http://mirror.example/debian bookworm-updates - main
deb http://mirror.example/debian-security bookworm-security inline main" "$(apt_source_entries | cut -d' ' -f2-)"
expect "source stanzas" "Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" "$(apt_missing_source_stanzas none bookworm bookworm-updates bookworm-security)"

machine empty
expect "mirror" "" "$(apt_mirror_of bookworm)"
expect "source stanzas" "" "$(apt_missing_source_stanzas none bookworm)"

# Adding a file: apt-get is a stand-in that fails or not as told and notes its calls.
machine adding
mkdir -p "$work/bin"
cat >"$work/bin/apt-get" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$work/apt-calls"
case "\${apt_answer:-}:\$*" in
  refuse:update*) echo "E: Conflicting values set for option Signed-By" >&2; exit 100 ;;
  warn-ours:update*) echo "W: Target Packages (main/binary-amd64/Packages) is configured multiple times in \$target:1 and /etc/apt/sources.list:4" >&2 ;;
  warn-other:update*) echo "W: Failed to fetch http://other.example/debian/dists/bookworm/InRelease  Could not resolve 'other.example'" >&2 ;;
esac
EOF
chmod +x "$work/bin/apt-get"
PATH=$work/bin:$PATH
target=$apt_folder/sources.list.d/zeltra-test.sources
export target
for apt_answer in "" warn-other; do
  export apt_answer
  apt_add_sources_file "$target" "Types: deb" 2>"$work/stderr"
  expect "added (${apt_answer:-no warning})" "Types: deb" "$(cat "$target" 2>&1)"
  expect "apt's lists updated (${apt_answer:-no warning})" "update -qq" "$(cat "$work/apt-calls")"
  expect "nothing left beside (${apt_answer:-no warning})" "zeltra-test.sources" "$(cd "$apt_folder" && find . -type f -printf '%f\n')"
  rm -f "$work/apt-calls" "$target"
done
for apt_answer in refuse warn-ours; do
  export apt_answer
  apt_add_sources_file "$target" "Types: deb" 2>"$work/stderr"
  expect "$apt_answer: status" 1 "$?"
  expect "$apt_answer: file" "absent" "$([ -e "$target" ] && echo present || echo absent)"
  expect "$apt_answer: lists made again" "update -qq
update -qq" "$(cat "$work/apt-calls")"
  grep -q "^[EW]: " "$work/stderr" && grep -q "$target.*removed again" "$work/stderr" ||
    expect "$apt_answer: apt's words and what was done" "" "$(cat "$work/stderr")"
  rm -f "$work/apt-calls"
done
unset apt_answer

[ "$failures" -eq 0 ] && echo "apt sources: all cases pass"
exit $((failures > 0))

# apt's sources as the set-up scripts read and extend them. A machine may list them one per line
# (sources.list and *.list, as Debian's installer and debootstrap write them) or in deb822
# stanzas (*.sources, as cloud images do); both are read. Sourced; the functions read the folder
# $apt_folder (default /etc/apt).

# Prints what apt's sources list, one line per type, URI and suite, in the order apt reads them:
#   FILE TYPE URI SUITE SIGNED_BY COMPONENT...
# SIGNED_BY is "-" where the entry names no key; a key written into a stanza is "inline".
# Comments, disabled stanzas and files apt ignores are left out.
apt_source_entries() {
  local folder=${apt_folder:-/etc/apt} file
  # apt reads sources.list.d in byte order, whatever the locale.
  local LC_ALL=C
  for file in "$folder/sources.list" "$folder"/sources.list.d/*; do
    [ -f "$file" ] || continue
    case $file in
      *.list) apt_one_line_entries "$file" ;;
      *.sources) apt_deb822_entries "$file" ;;
    esac
  done
}

apt_one_line_entries() {
  awk -v file="$1" '
    { sub(/#.*/, "") }
    NF == 0 { next }
    {
      line = $0
      signed_by = "-"
      if (match(line, /\[[^\]]*\]/)) {
        count = split(substr(line, RSTART + 1, RLENGTH - 2), options, /[ \t]+/)
        for (i = 1; i <= count; i++)
          if (options[i] ~ /^signed-by=/) signed_by = substr(options[i], 11)
        line = substr(line, 1, RSTART - 1) " " substr(line, RSTART + RLENGTH)
      }
      count = split(line, field)
      if (count < 3) next
      components = ""
      for (i = 4; i <= count; i++) components = components " " field[i]
      print file, field[1], field[2], field[3], signed_by components
    }' "$1"
}

apt_deb822_entries() {
  awk -v file="$1" '
    function finish_stanza(   type_count, uri_count, suite_count, t, u, s) {
      if (tolower(enabled) != "no") {
        type_count = split(types, type_list)
        uri_count = split(uris, uri_list)
        suite_count = split(suites, suite_list)
        for (t = 1; t <= type_count; t++)
          for (u = 1; u <= uri_count; u++)
            for (s = 1; s <= suite_count; s++)
              print file, type_list[t], uri_list[u], suite_list[s], signed_by (components == "" ? "" : " " components)
      }
      types = uris = suites = components = enabled = field = ""
      signed_by = "-"
    }
    BEGIN { signed_by = "-" }
    /^#/ { next }
    /^[ \t]*$/ { finish_stanza(); next }
    # A continuation line: only a key written into the stanza has them here.
    /^[ \t]/ { next }
    {
      colon = index($0, ":")
      field = tolower(substr($0, 1, colon - 1))
      value = substr($0, colon + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value)
      if (field == "types") types = value
      else if (field == "uris") uris = value
      else if (field == "suites") suites = value
      else if (field == "components") components = value
      else if (field == "enabled") enabled = value
      else if (field == "signed-by") { signed_by = value; gsub(/[ \t]+/, ",", signed_by); if (signed_by == "") signed_by = "inline" }
    }
    END { finish_stanza() }' "$1"
}

# The URI the machine's own binary packages of SUITE come from (the first that lists it), or
# nothing.
apt_mirror_of() {
  apt_source_entries | awk -v suite="$1" '$2 == "deb" && $4 == suite { print $3; exit }'
}

# Whether a file other than EXCEPT lists the binary packages of SUITE.
apt_lists_suite() {
  local suite=$1 except=${2:-}
  apt_source_entries | awk -v suite="$suite" -v except="$except" '
    $2 == "deb" && $4 == suite && $1 != except { found = 1 }
    END { exit !found }'
}

# deb822 stanzas listing the source packages of Debian's main component of SUITE... where no
# file but EXCEPT lists them yet: from the first URI that lists its binary packages (the
# machine's own mirror; another archive naming a suite the same comes later), with the same key
# (a different one would conflict with it).
apt_missing_source_stanzas() {
  local except=$1
  shift
  apt_source_entries | awk -v except="$except" -v wanted="$*" '
    BEGIN { split(wanted, list); for (i in list) wanted_suite[list[i]] = 1 }
    $1 == except { next }
    {
      for (i = 6; i <= NF; i++) if ($i == "main") break
      if (i > NF) next
      if ($2 == "deb-src") has_source[$4] = 1
      # A key written into a stanza is not carried over: those source packages are left out.
      else if ($2 == "deb" && ($4 in wanted_suite) && !($4 in binary) && $5 != "inline") {
        binary[$4] = $3 " " $5
        suite_count++
        suite[suite_count] = $4
      }
    }
    END {
      for (s = 1; s <= suite_count; s++) {
        if (suite[s] in has_source) continue
        split(binary[suite[s]], entry, " ")
        if (printed++) print ""
        print "Types: deb-src"
        print "URIs: " entry[1]
        print "Suites: " suite[s]
        print "Components: main"
        if (entry[2] != "-") print "Signed-By: " entry[2]
      }
    }'
}

# Makes TEXT the sources file TARGET and updates apt's lists. Should apt then fail, or warn about
# TARGET (an entry listed twice), TARGET goes again, apt's lists are made as they were, and apt's
# words say why. Warnings about the machine's other sources (a third-party archive out of reach)
# are not TARGET's to answer for. The file appears whole or not at all: it is written beside the
# folder and moved in.
apt_add_sources_file() {
  local target=$1 text=$2 written output
  written=$(mktemp "${apt_folder:-/etc/apt}/zeltra-sources-XXXXXX") || return 1
  printf '%s\n' "$text" >"$written" && chmod 644 "$written" && mv -f "$written" "$target" ||
    { rm -f "$written"; echo "cannot write $target" >&2; return 1; }
  if output=$(timeout 600 apt-get update -qq 2>&1) && ! grep '^W:' <<<"$output" | grep -qF -- "$target"; then
    return 0
  fi
  rm -f "$target"
  printf '%s\n' "$output" >&2
  echo "apt-get update failed with $target in apt's sources (the lines above say why), so it is removed again" >&2
  timeout 600 apt-get update -qq >/dev/null 2>&1 || true
  return 1
}

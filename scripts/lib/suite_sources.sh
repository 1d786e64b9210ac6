#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# suite_sources.sh SUITE
# Prints a deb822 sources file for the Debian release SUITE, for mmdebstrap, made from
# this machine's apt sources: each deb entry of the machine's own release keeps its
# mirror, components and keys, its suites renamed (bookworm-updates: SUITE-updates; sid
# has no -updates or -security); all else goes (backports, proposed updates, other
# repositories, disabled and deb-src entries). Fails where no entry is of its release.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 1 1 SUITE "$@"
case $1 in "" | -*) usage_error "no suite named '$1'" ;; esac
suite=$1
export LC_ALL=C

eval "$(apt-config shell rootdir Dir/d list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"

# The release of the system apt serves, which its entries are recognised by.
os_release=${rootdir:-/}etc/os-release
release=
# shellcheck disable=SC1090 # os-release is the system's, named by a variable
[ -r "$os_release" ] && release=$(. "$os_release" && echo "${VERSION_CODENAME:-}")
[ -n "$release" ] || { echo "suite_sources.sh: $os_release names no release codename" >&2; exit 1; }

parts=${parts%/}
files=()
[ -s "${list:-}" ] && files+=("$list")
for file in "${parts:-/nonexistent}"/*.list "${parts:-/nonexistent}"/*.sources; do
  [ -s "$file" ] && files+=("$file")
done
[ "${#files[@]}" -gt 0 ] || { echo "suite_sources.sh: apt names no sources on this machine" >&2; exit 1; }

# .list entries become deb822 stanzas first, so that one reader serves both.
to_deb822() {
  case $1 in
    *.sources) cat "$1"; echo ;;
    *) awk '
      { sub(/#.*/, "") }
      $1 != "deb" { next }
      {
        options = ""
        line = $0
        sub(/^[ \t]*deb[ \t]+/, "", line)
        if (line ~ /^\[/) {
          options = substr(line, 2, index(line, "]") - 2)
          line = substr(line, index(line, "]") + 1)
        }
        n = split(line, word, /[ \t]+/)
        first = (word[1] == "") ? 2 : 1
        print "Types: deb"
        print "URIs: " word[first]
        print "Suites: " word[first + 1]
        components = ""
        for (i = first + 2; i <= n; i++) if (word[i] != "") components = components " " word[i]
        if (components != "") print "Components:" components
        m = split(options, option, /[ \t]+/)
        for (i = 1; i <= m; i++) {
          split(option[i], kv, "=")
          if (kv[1] == "signed-by") print "Signed-By: " kv[2]
          else if (kv[1] == "arch") print "Architectures: " kv[2]
          else if (kv[1] == "trusted") print "Trusted: " kv[2]
        }
        print ""
      }' "$1" ;;
  esac
}

for file in "${files[@]}"; do to_deb822 "$file"; done | awk -v release="$release" -v suite="$suite" '
  function flush(   i, n, word, kept, s, rest, types, enabled) {
    if (count == 0) return
    types = ""; enabled = "yes"; s = 0
    for (i = 1; i <= count; i++) {
      if (tolower(name[i]) == "types") types = value[i]
      if (tolower(name[i]) == "enabled") enabled = tolower(value[i])
      if (tolower(name[i]) == "suites") s = i
    }
    if (s == 0 || enabled == "no" || (" " types " ") !~ /[ \t]deb[ \t]/) { count = 0; return }
    kept = ""
    n = split(value[s], word, /[ \t]+/)
    for (i = 1; i <= n; i++) {
      if (word[i] == release) kept = kept " " suite
      else if (index(word[i], release) == 1) {
        rest = substr(word[i], length(release) + 1)
        if (suite != "sid" && (rest == "-updates" || rest == "-security"))
          kept = kept " " suite rest
      }
    }
    if (kept != "") {
      if (printed) print ""
      for (i = 1; i <= count; i++) {
        if (i == s) print name[i] ":" kept
        else if (tolower(name[i]) == "types") print name[i] ": deb"
        else print name[i] ":" (value[i] == "" ? "" : " " value[i]) continuation[i]
      }
      printed = 1
    }
    count = 0
  }
  /^#/ { next }
  /^[ \t]*$/ { flush(); next }
  /^[ \t]/ { if (count) continuation[count] = continuation[count] "\n" $0; next }
  {
    count++
    colon = index($0, ":")
    name[count] = substr($0, 1, colon - 1)
    value[count] = substr($0, colon + 1)
    gsub(/^[ \t]+|[ \t]+$/, "", value[count])
    continuation[count] = ""
  }
  END {
    flush()
    if (!printed) {
      print "suite_sources.sh: no apt source of this machine is for " release > "/dev/stderr"
      exit 1
    }
  }'

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# suite_sources.sh SOURCE WORK
# Runs scripts/lib/suite_sources.sh on a bookworm system below WORK (apt's Dir) whose sources
# hold every kind of entry: each release gets bookworm's alone, renamed, in deb822; a system
# with no entry of its release, and a missing SUITE, are refused.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 2 "SOURCE WORK" "$@"
source=$1 work=$2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

work_folder "$work"
system=$work/system
mkdir -p "$system/etc/apt/apt.conf.d" "$system/etc/apt/sources.list.d"
echo 'VERSION_CODENAME=bookworm' >"$system/etc/os-release"
cat >"$system/etc/apt/sources.list" <<'EOF'
# the mirror, one line an entry
deb [arch=amd64 signed-by=/usr/share/keyrings/mirror.gpg] http://mirror.invalid/debian bookworm main contrib
deb-src http://mirror.invalid/debian bookworm main
deb http://mirror.invalid/debian-security bookworm-security main # security updates
deb http://mirror.invalid/debian bookworm-backports main
deb http://other.invalid/repository nodistro main
EOF
cat >"$system/etc/apt/sources.list.d/inline.sources" <<'EOF'
Types: deb deb-src
URIs: http://inline.invalid/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 key
 -----END PGP PUBLIC KEY BLOCK-----

Enabled: no
Types: deb
URIs: http://disabled.invalid/debian
Suites: bookworm
Components: main

Types: deb-src
URIs: http://sources-only.invalid/debian
Suites: bookworm
Components: main
EOF
echo 'deb http://unread.invalid/debian bookworm main' >"$system/etc/apt/sources.list.d/off.list.disabled"
echo "Dir \"$system/\";" >"$work/apt.conf"
export APT_CONFIG=$work/apt.conf

expect() { # expect SUITE: the expected output on standard input
  local got want
  want=$(cat)
  got=$(bash "$source/scripts/lib/suite_sources.sh" "$1" 2>&1) || fail "$1: failed: $got"
  [ "$got" = "$want" ] || fail "$1: got:
$got
expected:
$want"
}

expect trixie <<'EOF'
Types: deb
URIs: http://mirror.invalid/debian
Suites: trixie
Components: main contrib
Architectures: amd64
Signed-By: /usr/share/keyrings/mirror.gpg

Types: deb
URIs: http://mirror.invalid/debian-security
Suites: trixie-security
Components: main

Types: deb
URIs: http://inline.invalid/debian
Suites: trixie trixie-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 key
 -----END PGP PUBLIC KEY BLOCK-----
EOF

# sid: no -updates, no -security, so the security entry goes whole.
expect sid <<'EOF'
Types: deb
URIs: http://mirror.invalid/debian
Suites: sid
Components: main contrib
Architectures: amd64
Signed-By: /usr/share/keyrings/mirror.gpg

Types: deb
URIs: http://inline.invalid/debian
Suites: sid
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 key
 -----END PGP PUBLIC KEY BLOCK-----
EOF

# Refused: status, and a word of the message.
while read -r status word args; do
  # shellcheck disable=SC2086 # a row's arguments, a word each
  out=$(bash "$source/scripts/lib/suite_sources.sh" $args 2>&1)
  got=$?
  [ "$got" -eq "$status" ] && [[ $out == *"$word"* ]] ||
    fail "suite_sources.sh $args: status $got, expected $status and '$word': $out"
done <<'EOF'
2 usage
2 usage trixie sid
EOF
echo 'VERSION_CODENAME=trixie' >"$system/etc/os-release"
out=$(bash "$source/scripts/lib/suite_sources.sh" sid 2>&1)
got=$?
[ "$got" -eq 1 ] && [[ $out == *"for trixie"* ]] ||
  fail "a system with no entry of its release: status $got, expected 1: $out"

finish "suite_sources.sh: every release renamed, every other entry left out"

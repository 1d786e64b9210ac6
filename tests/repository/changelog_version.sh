#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# changelog_version.sh CHANGELOG VERSION
# The newest entry of the Debian changelog must carry VERSION as its
# upstream part, followed by a Debian revision (VERSION-1, say).
set -eu
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 2 "CHANGELOG VERSION" "$@"
changelog=$1 version=$2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
got=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")
# The revision is what follows the last hyphen.
if [ "${got%-*}" != "$version" ] || [ "${got%-*}" = "$got" ]; then
  echo "$changelog is at version '$got', expected $version-<Debian revision>"
  exit 1
fi
echo "$changelog is at version $got, the project at $version"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_changelog.sh CHANGELOG VERSION
# The newest entry of the Debian changelog must carry VERSION.
set -eu
changelog=$1 version=$2
got=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")
if [ "$got" != "$version" ]; then
  echo "$changelog is at version '$got', the project at $version"
  exit 1
fi
echo "$changelog is at version $version, as the project is"

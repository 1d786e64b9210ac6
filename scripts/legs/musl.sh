#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# musl.sh
# The musl leg: the presets of its row in cmake/legs.txt, musl then
# musl-i686, each a workflow followed by the check that each area of the
# row ran tests. Between them, scripts/musl_i386_dev.sh unpacks musl-dev:i386
# into build/musl-i386-dev, where the musl-i686 preset finds it: musl:i386
# installs beside the amd64 compiler, but musl-dev:i386 does not (it
# depends on the i386 compiler).
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 0 "" "$@"
cd "$(dirname "$0")/../.." || exit 1
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1
leg_preset musl musl && bash scripts/musl_i386_dev.sh build/musl-i386-dev && leg_preset musl musl-i686

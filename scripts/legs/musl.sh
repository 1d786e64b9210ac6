#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# musl.sh
# The musl leg (cmake/legs.txt): its presets in turn, musl then musl-i686, each a workflow and
# its areas check.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 0 "" "$@"
cd "$(dirname "$0")/../.." || exit 1
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1
# musl-dev:i386 cannot be installed beside the amd64 compiler (it depends on the i386 one), so
# scripts/musl_i386_dev.sh unpacks it where the musl-i686 preset finds it.
leg_preset musl musl && bash scripts/musl_i386_dev.sh build/musl-i386-dev && leg_preset musl musl-i686

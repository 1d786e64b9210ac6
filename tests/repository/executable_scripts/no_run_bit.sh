#!/bin/sh
# SPDX-License-Identifier: MIT
# A stand-in test script, run bit left out on purpose.
exit 0

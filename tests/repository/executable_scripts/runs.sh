#!/bin/sh
# SPDX-License-Identifier: MIT
# A stand-in test script, run bit set.
exit 0

# SPDX-License-Identifier: MIT
# An acceptable name answered with its length, true but not 1.
s/return TRUE;/return static_cast<BOOL>(length);/

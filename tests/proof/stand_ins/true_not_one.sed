# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# An acceptable name answered with its length, true but not 1.
s/return TRUE;/return static_cast<BOOL>(length);/

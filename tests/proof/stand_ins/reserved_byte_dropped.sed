# SPDX-License-Identifier: MIT
# The commercial at left out of the reserved characters.
/reserved_characters\[\] = /s/@//

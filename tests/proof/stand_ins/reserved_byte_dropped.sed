# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# The commercial at left out of the reserved characters.
/reserved_characters\[\] = /s/@//

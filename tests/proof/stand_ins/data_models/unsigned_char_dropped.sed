# SPDX-License-Identifier: MIT
# -funsigned-char left out: the unsigned data models would prove x86's
# signed char again.
s/ -funsigned-char//

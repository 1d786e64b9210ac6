# SPDX-License-Identifier: MIT
# proof: null_pointer on 64_unsigned, planted in data_models.txt
# -funsigned-char left out: the unsigned data models would prove x86's
# signed char again.
s/ -funsigned-char//

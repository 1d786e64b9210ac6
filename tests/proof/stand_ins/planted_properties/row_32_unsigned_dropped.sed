# SPDX-License-Identifier: MIT
# planted in: data_models.txt
# The row of 32-bit words and unsigned char left out of the table.
/^32_unsigned /d

# SPDX-License-Identifier: MIT
# proof: null_pointer on 32_signed, planted in data_models.txt
# The 32-bit data models compiled with -m64, as if their flags were copied
# from the 64-bit rows: they would prove x86_64's word size again.
/^32_/s/-m32/-m64/

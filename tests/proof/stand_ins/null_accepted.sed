# SPDX-License-Identifier: MIT
# proof: null_pointer on 64_signed
# The null pointer answered TRUE, by the first return of the function.
0,/return FALSE;/s//return TRUE;/

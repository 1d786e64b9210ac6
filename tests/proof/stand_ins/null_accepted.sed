# SPDX-License-Identifier: MIT
# The null pointer answered TRUE, by the first return of the function.
0,/return FALSE;/s//return TRUE;/

# SPDX-License-Identifier: MIT
# The row of tsan saying more than the leg's line.
s/^\(| `tsan` |.*\) |$/\1, and more |/

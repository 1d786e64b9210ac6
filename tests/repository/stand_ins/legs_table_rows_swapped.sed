# SPDX-License-Identifier: MIT
# The table of legs with the rows of tsan and i686 in each other's place.
/^| `tsan` |/{
  h
  d
}
/^| `i686` |/G

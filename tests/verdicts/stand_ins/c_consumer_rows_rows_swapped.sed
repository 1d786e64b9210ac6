# SPDX-License-Identifier: MIT
# The table of cases with the rows letters_32 and letters_33 in each
# other's place: the same rows, in another order.
/^ *{"letters_32",/{
  h
  d
}
/^ *{"letters_33",/G

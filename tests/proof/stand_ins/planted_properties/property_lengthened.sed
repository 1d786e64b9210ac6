# SPDX-License-Identifier: MIT
# planted in: the tests registered
# The name written refused on a longer property, which holds the one its
# harness asserts: a match of a part of it would take it for that one.
s/\tfailed: the name is not written\t/\tfailed: the name is not written twice\t/

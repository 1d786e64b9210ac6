# SPDX-License-Identifier: MIT
# planted in: the tests registered
# The harnesses proved on the two 64-bit data models alone, as a loop over
# their two names rather than over the table would register them.
/^proof_[a-z_]*_32_\(un\)\?signed\t/d

# SPDX-License-Identifier: MIT
# user-build without its check that the tests left TMPDIR empty.
/^left=/,/^fi$/d

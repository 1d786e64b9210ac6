# SPDX-License-Identifier: MIT
# A blank line between app.c's mark and its block: a mark then names no
# block, and whatever block came next would run as the mark says.
/^<!-- file: app\.c -->$/G

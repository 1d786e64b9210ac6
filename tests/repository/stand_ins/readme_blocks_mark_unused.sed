# SPDX-License-Identifier: MIT
# A mark of its own above app.c's, whose block went away: the mark names no
# block, and the mark below it takes the block.
/^<!-- file: app\.c -->$/i\
<!-- run: program -->

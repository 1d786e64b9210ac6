# SPDX-License-Identifier: MIT
# app.c's block loses its closing fence: app.c would be saved with the
# prose, the mark and the fence of the block after it.
/^    return 0;$/{n;n;/^```$/d}

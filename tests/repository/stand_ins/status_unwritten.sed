# SPDX-License-Identifier: MIT
# A job no longer writes its status as it ends: whoever waits for it cannot
# tell how it ended.
/>"\$log\.status"$/d

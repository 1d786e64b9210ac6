# SPDX-License-Identifier: MIT
# The writer's table opened by its end marker and closed by its begin marker.
s/^set(table "<!-- legs: begin -->$/set(table "<!-- legs: end -->/
s/^string(APPEND table "<!-- legs: end -->")$/string(APPEND table "<!-- legs: begin -->")/

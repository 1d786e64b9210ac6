# SPDX-License-Identifier: MIT
# The writer's rows sorted by name rather than in the order the legs run.
s/^foreach(leg IN LISTS odbc_installer_legs)$/set(sorted ${odbc_installer_legs})\nlist(SORT sorted)\nforeach(leg IN LISTS sorted)/

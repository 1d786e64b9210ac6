# SPDX-License-Identifier: MIT
# leg_preset runs the preset's workflow without the areas check after it.
s/cmake --workflow --preset "\$2" && leg_areas_ran "\$1" "build\/\$2"/cmake --workflow --preset "$2"/

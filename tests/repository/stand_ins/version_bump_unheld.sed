# SPDX-License-Identifier: MIT
# version-bump without the areas check of its build.
/^leg_areas_ran version-bump/d

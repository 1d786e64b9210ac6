# SPDX-License-Identifier: MIT
# leg_areas_ran holds a preset's build to what the whole leg leaves, not to what its preset does.
/leaves=\${leg_leaves\[\$1:\${2##\*\/}\]}$/d

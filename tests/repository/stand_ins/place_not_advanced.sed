# SPDX-License-Identifier: MIT
# Every leg is given the first place: the count of the legs run no longer
# moves on.
s|place\[\$name\]="\$((i + 1))/|place[$name]="1/|

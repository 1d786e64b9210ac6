# SPDX-License-Identifier: MIT
# The most arguments a script takes is never held to.
/too many arguments/d

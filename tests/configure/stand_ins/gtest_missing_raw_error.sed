# SPDX-License-Identifier: MIT
# GoogleTest required as FindGTest has it, its own error in place of the
# project's line.
s/^    find_package(GTest)$/    find_package(GTest REQUIRED)/
/^    if(NOT GTest_FOUND)$/,/^    endif()$/d

# SPDX-License-Identifier: MIT
# 32-bit x86 on an x86_64 Debian host with g++-multilib.
# -m32 reaches the link lines too, since CMake passes the compile flags there.
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)

# SPDX-License-Identifier: MIT
# The writer's byte orders written from the architectures' word sizes.
s/odbc_installer_architecture_${build}_endian}/odbc_installer_architecture_${build}_bits}/

# SPDX-License-Identifier: MIT
# NAME:ARCH asked for by NAME alone: the machine's own copy of NAME answers
# for the i386 one, which is never installed.
s/-f='\${db:Status-Status}\\n' "\$package"/-f='${db:Status-Status}\\n' "${package%%:*}"/

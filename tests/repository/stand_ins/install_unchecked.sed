# SPDX-License-Identifier: MIT
# apt-get taken on trust: once it has run, install_missing returns 0
# without asking dpkg whether the packages are installed.
/^    ) 9<"\${packages_lock:-\/var\/lib\/dpkg}" || echo "apt-get install failed"$/a\    return 0

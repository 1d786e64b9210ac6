# SPDX-License-Identifier: MIT
# user-build's builder is root, as the caller is.
s/^  as_user=(setpriv .*)$/  as_user=()/

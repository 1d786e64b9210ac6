# SPDX-License-Identifier: MIT
# user-build builds in a folder whose path has a blank but no non-ASCII byte.
s|^build="\$user/dossier ë/build"$|build="$user/dossier e/build"|

# SPDX-License-Identifier: MIT
# user-build builds in a folder whose path is plain ASCII without a blank.
s|^build="\$user/dossier ë/build"$|build="$user/build"|

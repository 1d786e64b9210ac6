#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# version-bump.sh [CMAKE_ARG...]
# The version-bump leg (cmake/legs.txt says what it proves): in a copy of the sources under
# build/version-bump, the version raised in the header's macros and the changelog, the copy
# built and tested (every test but the slow ones, ctest's output in
# build/logs/version-bump/ctest.log), its areas check, and the library named after the version.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 - "[CMAKE_ARG...]" "$@"
cd "$(dirname "$0")/../.." || exit 1
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1
work=build/version-bump
copy=$work/src build=$work/build
header=include/odbc_installer.h

rm -rf "$work"
bash scripts/copy_sources.sh . "$copy" || exit 1
version_part() { sed -n "s/^#define ODBC_INSTALLER_VERSION_$1 *\([0-9]*\) *\$/\1/p" "$header"; }
major=$(version_part MAJOR) minor=$(version_part MINOR) patch=$(version_part PATCH)
if [ -z "$major" ] || [ -z "$minor" ] || [ -z "$patch" ]; then
  echo "$header: no version macros found"
  exit 1
fi
minor=$((minor + 11)) patch=$((patch + 12))
new=$major.$minor.$patch
echo "== $major.$(version_part MINOR).$(version_part PATCH) raised to $new in $copy"
sed -i -e "s/^\(#define ODBC_INSTALLER_VERSION_MINOR *\)[0-9]*/\1$minor/" \
  -e "s/^\(#define ODBC_INSTALLER_VERSION_PATCH *\)[0-9]*/\1$patch/" "$copy/$header"
sed -i "1s/([^)]*)/($new-1)/" "$copy/debian/changelog"

cmake -S "$copy" -B "$build" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DODBC_INSTALLER_REQUIRE_TOOLS=ON \
  -DODBC_INSTALLER_STATIC=ON "$@" || exit 1
cmake --build "$build" || exit 1
logs=$PWD/$(leg_log_folder version-bump) || exit 1
# The slow tests (memcheck's runs, the flag table, the 4 GiB name, the leg scripts on a
# stand-in project) have no part the version plays in, and the x86_64 leg runs them with the
# same compiler.
(cd "$build" && ctest --output-on-failure --no-tests=error -LE slow --output-log "$logs/ctest.log") || exit 1
[ -f "$build/libodbc_installer.so.$new" ] ||
  { echo "the build holds no libodbc_installer.so.$new"; exit 1; }
leg_areas_ran version-bump "$build" || exit 1
echo "with the version raised to $new in the header and the changelog, every test run passes"

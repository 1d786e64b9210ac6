#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# user-build.sh
# The user-build leg (cmake/legs.txt says what it proves): a plain build of a copy of the
# sources, as the user nobody when run as root (else as the caller), checked to have the
# settings its leg promises, then every test but the slow ones, its areas check, and TMPDIR
# empty. The work folder (below /var/tmp, which the builder can reach) goes at the end; the
# last test log is kept in build/logs/user-build/, with the build folder when a test failed.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 0 "" "$@"
cd "$(dirname "$0")/../.." || exit 1
root=$PWD logs=$PWD/build/logs/user-build
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1

work=$(mktemp -d /var/tmp/odbc-installer-user-build.XXXXXX) || exit 1
# The copy of the sources is read-only for its owner too: give it back
# the right to be removed.
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
chmod 755 "$work"
rm -rf "$logs/build" "$logs/LastTest.log"
mkdir -p "$logs"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
user=$work/user
build="$user/dossier ë/build"
mkdir -p "$user/home" "$user/tmp" "${build%/*}" || exit 1
[ "${#as_user[@]}" -eq 0 ] || chown -R nobody:nogroup "$user" || exit 1

bash scripts/copy_sources.sh "$root" "$work/src" && chmod -R a-w,a+rX "$work/src" || exit 1
# tr_TR.UTF-8, where [a-z] does not match i nor [A-Z] I, compiled into the work folder so that
# the system's locales are left as they are.
mkdir -p "$work/locale" && localedef -i tr_TR -f UTF-8 "$work/locale/tr_TR.UTF-8" 2>/dev/null ||
  [ -e "$work/locale/tr_TR.UTF-8/LC_CTYPE" ] ||
  { echo "localedef could not make tr_TR.UTF-8 (Debian package locales)"; exit 1; }
chmod -R a+rX "$work/locale"

# as_builder COMMAND...: COMMAND as the builder, in its locale and folders.
as_builder() {
  "${as_user[@]}" env -C "$user" HOME="$user/home" TMPDIR="$user/tmp" LOCPATH="$work/locale" \
    LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 "$@"
}
locale=$(as_builder locale 2>&1 | sed -n 's/^LC_CTYPE=//p')
[ "$locale" = '"tr_TR.UTF-8"' ] || { echo "the builder's locale did not take: LC_CTYPE=$locale"; exit 1; }
# The settings the leg promises, as the builder has them.
if [ "$(id -u)" -eq 0 ] && [ "$(as_builder id -u)" -eq 0 ]; then
  echo "the builder is root"; exit 1
fi
case $build in *" "*) ;; *) echo "the build folder's path holds no blank: $build"; exit 1 ;; esac
LC_ALL=C grep -q '[^ -~]' <<<"$build" || { echo "the build folder's path holds only ASCII: $build"; exit 1; }
! as_builder touch "$work/src/written" 2>/dev/null || { echo "the builder can write the sources"; exit 1; }
echo "== as $(as_builder id -un), in tr_TR.UTF-8, sources (read-only) in $work/src, build in $build"

as_builder cmake -S "$work/src" -B "$build" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DODBC_INSTALLER_REQUIRE_TOOLS=ON -DODBC_INSTALLER_STATIC=ON || exit 1
as_builder cmake --build "$build" || exit 1
# shellcheck disable=SC2016 # $1 is the inner shell's
as_builder sh -c 'cd "$1" && ctest --output-on-failure --no-tests=error -LE slow' sh "$build"
status=$?
cp "$build/Testing/Temporary/LastTest.log" "$logs/" 2>/dev/null
if [ "$status" -ne 0 ]; then
  # The work folders the failed checks kept are in the build folder.
  cp -R "$build" "$logs/build"
  echo "the build folder, with the work folders of the checks that failed, is kept in $logs/build"
  exit 1
fi
# shellcheck disable=SC2086 # the areas and what the leg leaves out, a word each
as_builder bash "$work/src/scripts/lib/areas.sh" "$build" ${leg_areas[user-build]} -- ${leg_leaves[user-build]} ||
  exit 1

left=$(cd "$user/tmp" && find . -mindepth 1 -maxdepth 1)
if [ -n "$left" ]; then
  echo "the tests left this in TMPDIR:"
  printf '%s\n' "$left"
  exit 1
fi
echo "as a user who cannot write the sources, from \"$build\", in tr_TR.UTF-8, every test but the slow ones passes and TMPDIR is left empty"

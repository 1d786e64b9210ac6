#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# maintainer.sh
# The maintainer leg (cmake/legs.txt says what it proves), as root, in a mount namespace of its
# own: Debug, then Release, each built and tested, then its areas check. The mounts go with the
# namespace, the work folder (below /var/tmp) when the leg ends, whatever happened; each
# configuration's last test log is kept in build/logs/maintainer/.
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../lib/opening.sh" 0 0 "" "$@"
cd "$(dirname "$0")/../.." || exit 1
root=$PWD logs=$PWD/build/logs/maintainer
# The leg's work folder is made, and removed at the end, outside; the rest
# runs in a mount namespace of its own, whose mounts nothing else sees and
# which go with it.
if [ -z "${maintainer_work:-}" ]; then
  # shellcheck source=scripts/lib/chroot_leg.sh
  source scripts/lib/chroot_leg.sh
  private_mounts maintainer || exit 1
  chroot_leg maintainer
  # Its own logs alone: the runner's leg.log is written there as the leg runs.
  rm -f "$logs"/LastTest-*.log && mkdir -p "$logs" || exit 1
  maintainer_work=$work unshare --mount --propagation private bash "$0"
  exit
fi
work=$maintainer_work
# shellcheck source=scripts/lib/legs.sh
source scripts/lib/legs.sh
legs_read || exit 1

# The planted copy, laid over /usr/local, so that what is there stays.
mkdir -p "$work/upper" "$work/overlay" "$work/tmp" "$work/real-build" || exit 1
mount -t overlay overlay -o "lowerdir=/usr/local,upperdir=$work/upper,workdir=$work/overlay" /usr/local ||
  { echo "could not lay an overlay over /usr/local"; exit 1; }
mkdir -p /usr/local/include /usr/local/lib/pkgconfig /usr/local/lib/cmake/odbc_installer || exit 1
echo '#error "the planted odbc_installer.h of /usr/local/include was included"' >/usr/local/include/odbc_installer.h
printf 'int SQLValidDSN(const char *name) { (void)name; return 1; }\n' >"$work/planted.c"
cc -fPIC -shared -Wl,-soname,libodbc_installer.so.1 -o /usr/local/lib/libodbc_installer.so.1 "$work/planted.c" &&
  ln -sf libodbc_installer.so.1 /usr/local/lib/libodbc_installer.so &&
  cc -c -o "$work/planted.o" "$work/planted.c" && ar rcs /usr/local/lib/libodbc_installer.a "$work/planted.o" ||
  exit 1
cat >/usr/local/lib/pkgconfig/odbc_installer.pc <<'EOF'
prefix=/usr/local
Name: odbc_installer
Description: the planted copy in /usr/local
Version: 1.0.0
Libs: -L${prefix}/lib -lodbc_installer
Cflags: -I${prefix}/include
EOF
echo 'message(FATAL_ERROR "the planted odbc_installer package of /usr/local was found")' \
  >/usr/local/lib/cmake/odbc_installer/odbc_installerConfig.cmake
export PKG_CONFIG_PATH=/usr/local/lib/pkgconfig CMAKE_PREFIX_PATH=/usr/local
mount -t tmpfs -o noexec,nosuid,mode=1777 tmpfs "$work/tmp" || { echo "could not mount a noexec TMPDIR"; exit 1; }
export TMPDIR=$work/tmp
ln -s real-build "$work/build" || exit 1
build=$work/build

echo "== the library planted in /usr/local, PKG_CONFIG_PATH=$PKG_CONFIG_PATH, TMPDIR on noexec $TMPDIR," \
  "Ninja Multi-Config in $build -> real-build"
cmake -S "$root" -B "$build" -G "Ninja Multi-Config" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DODBC_INSTALLER_REQUIRE_TOOLS=ON -DODBC_INSTALLER_STATIC=ON || exit 1
for config in Debug Release; do
  echo "== $config"
  cmake --build "$build" --config "$config" || exit 1
  (cd "$build" && ctest -C "$config" --output-on-failure --no-tests=error -LE slow)
  status=$?
  cp "$build/Testing/Temporary/LastTest.log" "$logs/LastTest-$config.log" 2>/dev/null
  [ "$status" -eq 0 ] || exit 1
  leg_areas_ran maintainer "$build" "$config" || exit 1
done
echo "with another copy of the library in /usr/local and named by PKG_CONFIG_PATH, TMPDIR noexec," \
  "from a symlinked Ninja Multi-Config build: every test but the slow ones passes in Debug and Release"

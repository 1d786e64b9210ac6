#!/usr/bin/env bash
# check_deb.sh BUILD_DIR WORK_DIR LIBDIR
# Builds the Debian package with CPack and checks its contents and metadata.
set -eu
build=$1 work=$2 libdir=$3

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
debs=("$work"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb in $work"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
info=$(dpkg-deb -I "$deb")
failed=0
for path in "usr/$libdir/libodbc_installer.so.1.0.0" "usr/$libdir/libodbc_installer.so.1 -> libodbc_installer.so.1.0.0" \
            "usr/include/odbc_installer.h" "usr/$libdir/pkgconfig/odbc_installer.pc" \
            "usr/$libdir/cmake/odbc_installer/odbc_installerConfig.cmake"; do
  grep -Fq "./$path" <<<"$contents" || { echo "missing from the package: /$path"; failed=1; }
done

# The architecture must match the library inside, whatever the host is.
dpkg-deb -x "$deb" "$work/root"
case $(readelf -h "$work/root/usr/$libdir/libodbc_installer.so.1.0.0" | awk '/Class:/ { print $2 }') in
  ELF64) arch=amd64 ;;
  ELF32) arch=i386 ;;
esac
grep -Eq "^ Architecture: $arch\$" <<<"$info" || { echo "metadata does not name architecture $arch"; failed=1; }
grep -Eq '^ Maintainer: .+<.+@.+>' <<<"$info" || { echo "metadata names no maintainer"; failed=1; }
grep -Eq '^ Description: .+' <<<"$info" || { echo "metadata has no description"; failed=1; }

if [ "$failed" -ne 0 ]; then
  echo "$contents"
  echo "$info"
  exit 1
fi
echo "$info"

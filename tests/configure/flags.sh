#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# flags.sh SOURCE WORK [CMAKE_ARG...]
# Builds the library, warnings as errors, once for each row of the table
# below: the caller's _FORTIFY_SOURCE, from wherever it comes, must win
# without a second definition; ODBC_INSTALLER_HARDENING=OFF must leave the
# hardening to the caller (as debian/rules does with dpkg-buildflags), so
# that no flag appears twice; and what is the library's own (hidden
# visibility, the prefix maps on the compile and link lines, --no-undefined,
# --as-needed, --exclude-libs) must stay in every build. Without a build
# type the project caches RelWithDebInfo at top level and leaves a parent's
# entry empty. Where the project is built on its own, the static archive is
# built too and must link into a shared object without text relocations,
# also where the compiler does not default to PIE. The rows that build as
# debian/rules does need DPKG_BUILDFLAGS, the path of
# dpkg-buildflags, in the environment.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 2 - "SOURCE WORK [CMAKE_ARG...]" "$@"
source=$1 work=$2
shift 2
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"

# count PATTERN TEXT: how many times the fixed string PATTERN occurs.
count() { grep -oF -- "$1" <<<"$2" | wc -l; }

# gcc_spelled LINE: a link line with its linker arguments as GCC's rules
# write them (-Wl,-z,relro), where clang's write -Xlinker -z -Xlinker relro:
# each -Xlinker word joins the -Wl, word before it.
gcc_spelled() {
  awk '{
    out = ""
    for (i = 1; i <= NF; i++) {
      word = $i
      if (word == "-Xlinker" && i < NF) word = "-Wl," $(++i)
      if (word ~ /^-Wl,/ && out ~ /(^| )-Wl,[^ ]*$/) out = out "," substr(word, 5)
      else out = out (out == "" ? "" : " ") word
    }
    print out
  }' <<<"$1"
}

# check ROW FORTIFY PROTECTOR RELRO ENV_ASSIGNMENT... -- CMAKE_ARG...
#   FORTIFY: the one _FORTIFY_SOURCE level expected on the compile line, or
#   - for none; PROTECTOR and RELRO: 1 or 0, how often -fstack-protector-strong
#   and -z relro / -z now are expected.
check() {
  row=$1
  local fortify=$2 protector=$3 relro=$4 environment=() args=() project=$source build compile link
  shift 4
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  args=("$@")
  build=$work/$row
  local targets=(odbc_installer odbc_installer_static)
  case $row in
    parent_*) project=$source/tests/consumers/subproject targets=(odbc_installer); args+=(-DPARENT_LIBRARY_SOURCE="$source") ;;
    *) args+=(-DODBC_INSTALLER_STATIC=ON) ;;
  esac
  # Each row starts from no flags of the environment's: a package build
  # exports its own.
  if ! env -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS "${environment[@]}" cmake -S "$project" -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${args[@]}" "${common_args[@]}" >"$build.log" 2>&1 ||
     ! cmake --build "$build" --target "${targets[@]}" >>"$build.log" 2>&1; then
    cat "$build.log"
    fail "$row: the build failed"
    return
  fi
  compile=$(grep -o '"command": "[^"]*SQLValidDSN\.cpp"' "$build/compile_commands.json")
  link=$(gcc_spelled "$(cat "$(find "$build" -path '*/odbc_installer.dir/link.txt')")")
  # Without a build type the project chooses one for itself alone: a
  # parent's cache entry stays the parent's, empty.
  case $row in
    default) grep -qx 'CMAKE_BUILD_TYPE:STRING=RelWithDebInfo' "$build/CMakeCache.txt" ||
      fail "$row: a configure without a build type did not cache RelWithDebInfo" ;;
    parent_default) grep -qx 'CMAKE_BUILD_TYPE:STRING=' "$build/CMakeCache.txt" ||
      fail "$row: the parent's cache has $(grep '^CMAKE_BUILD_TYPE:' "$build/CMakeCache.txt"), expected it empty" ;;
  esac

  # The archive's objects must be position-independent whatever the
  # compiler's default: code that is not needs text relocations in a shared
  # object (or, on x86_64, cannot be linked there at all), which -z text
  # refuses.
  if [ "${#targets[@]}" -gt 1 ]; then
    # With the C++ flags it was compiled with (parsed as a shell would: a
    # toolchain may quote some), linked by the C compiler as a C program's
    # shared object would be: the archive needs no C++ runtime, and a
    # toolchain may have none.
    local cc cxxflags ldflags
    cc=$(sed -n 's/^CMAKE_C_COMPILER:[[:upper:]]*=//p' "$build/CMakeCache.txt")
    eval "cxxflags=($(sed -n 's/^CMAKE_CXX_FLAGS:[[:upper:]]*=//p' "$build/CMakeCache.txt"))"
    eval "ldflags=($(sed -n 's/^CMAKE_SHARED_LINKER_FLAGS:[[:upper:]]*=//p' "$build/CMakeCache.txt"))"
    "$cc" "${cxxflags[@]}" "${ldflags[@]}" -shared -Wl,-z,text -Wl,--whole-archive "$build/libodbc_installer.a" \
      -Wl,--no-whole-archive -o "$build/probe.so" >>"$build.log" 2>&1 ||
      { cat "$build.log"; fail "$row: libodbc_installer.a does not link into a shared object"; }
  fi

  local got
  # Each compile of the source, the archive's included, as the library's.
  while read -r compile; do
    got=$(grep -oE -- '-D_FORTIFY_SOURCE(=[0-9]+)?' <<<"$compile" | sed 's/.*=//' | xargs)
    [ "$got" = "${fortify/-/}" ] || fail "$row: _FORTIFY_SOURCE levels on the compile line: '$got', expected '${fortify/-/}'"
    got=$(count -fstack-protector-strong "$compile")
    [ "$got" -eq "$protector" ] || fail "$row: -fstack-protector-strong $got times, expected $protector"
    for flag in -fvisibility=hidden -ffile-prefix-map=; do
      [ "$(count "$flag" "$compile")" -ge 1 ] || fail "$row: $flag is missing from the compile line"
    done
  done <<<"$compile"
  for flag in -z,relro -z,now; do
    got=$(count "$flag" "$link")
    [ "$got" -eq "$relro" ] || fail "$row: $flag $got times on the link line, expected $relro"
  done
  for flag in --no-undefined --as-needed --exclude-libs,ALL; do
    [ "$(count "$flag" "$link")" -eq 1 ] || fail "$row: $flag is not on the link line once"
  done
  # Under LTO the link makes the code and its debug information.
  [ "$(count -ffile-prefix-map= "$link")" -ge 1 ] || fail "$row: -ffile-prefix-map= is missing from the link line"
}

work_folder "$work"
common_args=("$@")
fortify3=-D_FORTIFY_SOURCE=3

#     row                   fortify protector relro  environment          -- cmake arguments
check default               2       1         1                           --
check debug                 -       1         1                           -- -DCMAKE_BUILD_TYPE=Debug
check cxx_flags             3       1         1                           -- -DCMAKE_CXX_FLAGS=$fortify3
check config_flags          3       1         1                           -- -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG $fortify3"
check env_cxxflags          3       1         1      CXXFLAGS=$fortify3   --
# CMake does not read CPPFLAGS; tools that pass it (debhelper) fold it into
# CXXFLAGS, the row above.
check env_cppflags          2       1         1      CPPFLAGS=$fortify3   --
check parent_default        -       1         1                           --
check parent_definitions    3       1         1                           -- -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DPARENT_DEFINITIONS=_FORTIFY_SOURCE=3"
check parent_options        3       1         1                           -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARENT_OPTIONS=$fortify3
check hardening_off         -       0         0                           -- -DODBC_INSTALLER_HARDENING=OFF
# A compiler without default PIE, as elsewhere than on Debian. Such a
# compiler adds no -pie to a link, so -no-pie goes to programs alone: GCC 16
# links an executable, not a shared object, when given -shared and -no-pie.
check no_pie                2       1         1      CFLAGS=-fno-pie CXXFLAGS=-fno-pie -- -DCMAKE_EXE_LINKER_FLAGS=-no-pie

# The C++ compiler the rows build with, as CMake would pick it.
cxx=${CXX:-c++}
for arg in "$@"; do
  case $arg in -DCMAKE_CXX_COMPILER=* | -DCMAKE_CXX_COMPILER:*=*) cxx=${arg#*=} ;; esac
done
clang=
"$cxx" -dM -E -x c++ /dev/null 2>/dev/null | grep -q '^#define __clang__ ' && clang=yes

# buildflag OPTIONS VAR: what dpkg-buildflags gives for VAR, for this
# compiler. dpkg writes the PIE choice as GCC specs files, which clang
# rejects as an unused argument; for clang each becomes the flag it stands
# for, and a specs file with no such flag fails the run.
buildflag() {
  local flags
  flags=$(DEB_BUILD_MAINT_OPTIONS=$1 "$DPKG_BUILDFLAGS" --get "$2")
  if [ -n "$clang" ]; then
    flags=$(sed -E 's|-specs=[^ ]*/no-pie-compile\.specs|-fno-pie|g; s|-specs=[^ ]*/no-pie-link\.specs|-no-pie|g' <<<"$flags")
    case " $flags " in
      *" -specs="*) echo "$1 $2: no clang flag for: $flags" >&2; return 1 ;;
    esac
  fi
  printf '%s\n' "$flags"
}

# As debian/rules builds: dpkg-buildflags supplies the hardening, with
# CPPFLAGS folded into the compile flags as debhelper does.
if [ -n "${DPKG_BUILDFLAGS:-}" ]; then
  for options in hardening=+all hardening=-all; do
    deb_env=()
    for var in CFLAGS CXXFLAGS LDFLAGS CPPFLAGS; do
      flags=$(buildflag $options $var) || { row=dpkg_$options; fail "$row: unusable flags"; continue 2; }
      deb_env+=("$var=$flags")
    done
    cppflags=${deb_env[3]#CPPFLAGS=}
    deb_env+=("CFLAGS=$cppflags ${deb_env[0]#CFLAGS=}" "CXXFLAGS=$cppflags ${deb_env[1]#CXXFLAGS=}")
    if [ $options = hardening=+all ]; then
      check dpkg_hardening  2       1         1      "${deb_env[@]}"      -- -DCMAKE_BUILD_TYPE=None -DODBC_INSTALLER_HARDENING=OFF
    else
      check dpkg_no_hardening - 0         0      "${deb_env[@]}"      -- -DCMAKE_BUILD_TYPE=None -DODBC_INSTALLER_HARDENING=OFF
    fi
  done
fi

finish "every row built, each flag once, the caller's _FORTIFY_SOURCE first"

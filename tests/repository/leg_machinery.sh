#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# leg_machinery.sh CMAKE SOURCE_DIR WORK_DIR PART [FILE FAULT]
# The paths that a run where all goes well never takes, of the machinery that runs
# the legs, on stand-ins, in a writable copy of SOURCE_DIR's scripts/ and cmake/. PART:
#   runner       scripts/test.sh on stand-in legs: places, statuses, times, the
#                summary; a failing leg beside the others; a malformed table; a TERM
#   jobs         scripts/lib/jobs.sh: job_slots, the statuses, a job's first failure
#   packages     scripts/lib/packages.sh with stand-in dpkg tools: turns, NAME:i386
#   legs         scripts/lib/legs.sh: a preset's areas check, the first failing preset
#   user_build   scripts/legs/user-build.sh on a stand-in project: its settings, TMPDIR left
#                empty, its areas check
#   version_bump scripts/legs/version-bump.sh on the stand-in project: its areas check
#   chroot_leg   scripts/lib/chroot_leg.sh: no work folder or job left; private_mounts
# With FILE and FAULT, the sed script FAULT (stand_ins/) is applied to the copy's
# FILE first, which it must change: the part must then fail.
set -u
# shellcheck source=scripts/lib/opening.sh
source "$(dirname "$0")/../../scripts/lib/opening.sh" 4 6 "CMAKE SOURCE_DIR WORK_DIR PART [FILE FAULT]" "$@"
[ $# -ne 5 ] || usage_error "a FILE without its FAULT"
cmake=$1 source=$2 part=$4
# shellcheck source=tests/lib/check.sh
source "$(dirname "$0")/../lib/check.sh"
work_folder "$3"
work=$(cd "$work" && pwd) || exit 1
copy=$work/copy
# What the stand-ins leave for the check, and the PIDs of the sleeps they start.
export marks=$work/marks sleepers=$work/marks/sleepers
mkdir -p "$copy" "$marks" "$work/bin" || exit 1
writable_copy "$source/cmake" "$source/scripts" "$copy" || exit 1
planted_file=${5:-} planted_fault=${6:-}
plant() {
  [ -n "$planted_fault" ] || return 0
  sed -i -f "$planted_fault" "$copy/$planted_file" || exit 1
  cmp -s "$copy/$planted_file" "$source/$planted_file" &&
    { echo "the fault $planted_fault changes nothing in $planted_file"; exit 1; }
}
plant

# alive PID: PID runs and is no zombie (a container's first process may reap nothing).
alive() {
  local state
  kill -0 "$1" 2>/dev/null || return 1
  state=$(sed -n 's/^State:[[:space:]]*\([[:alpha:]]\).*/\1/p' "/proc/$1/status" 2>/dev/null)
  [ "$state" != Z ]
}
all_gone() {
  local pid
  for pid; do alive "$pid" && return 1; done
  return 0
}
# within SECONDS COMMAND...: COMMAND every tenth of a second until it succeeds, failing
# after SECONDS: a bound, so that a broken path fails rather than hangs, no measure of time.
within() {
  local tries=$(($1 * 10))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}
# sleeper: a bounded sleep, its PID in $sleepers: what a leg or a job that waits runs.
sleeper() {
  sleep 60 &
  echo "$!" >>"$sleepers"
  wait
}
# end_sleepers: ends every sleeper still running, of $sleepers or of $sleepers.*.
end_sleepers() {
  local pid
  cat "$sleepers"* 2>/dev/null | while read -r pid; do
    alive "$pid" && kill -TERM "$pid"
  done
}
# started FILE PID: a sleeper's PID is in FILE, or PID, which was to start it, has ended.
started() { [ -s "$1" ] || ! alive "$2"; }
# settle PID...: waits until none of them runs, at most LEG_MACHINERY_SETTLE seconds: 20, for a
# loaded machine; a planted fault's refusal asks for 2, since the fault leaves them running.
settle() { within "${LEG_MACHINERY_SETTLE:-20}" all_gone "$@" || :; }
# judge PID SLEEPER HANGS LEFT: once settled, PID (a child of the check, which ends SLEEPER)
# and SLEEPER have ended, else fails saying HANGS or LEFT; status is PID's exit status.
judge() {
  if alive "$1"; then
    fail "$3"
  elif alive "$2"; then
    fail "$4"
  fi
  ! alive "$2" || kill -TERM "$2"
  wait "$1"
  status=$?
}
trap 'status=$?; end_sleepers; (exit "$status"); remove_work' EXIT

# The stand-ins of the tools packages.sh and chroot_leg.sh call: root's id, an amd64 dpkg,
# a dpkg-query of $marks/installed ("NAME ARCH"; NAME:ARCH that architecture's alone), an
# apt-get installing all but zz-unknown, holding busy/ (else noting overlap) until release.
cat >"$work/bin/id" <<'EOF'
#!/bin/sh
[ "$*" = -u ] && echo 0
EOF
cat >"$work/bin/dpkg" <<'EOF'
#!/bin/sh
case $1 in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures | --add-architecture) ;;
  *) exit 1 ;;
esac
EOF
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
for query; do :; done
name=${query%%:*} arch=
case $query in *:*) arch=${query#*:} ;; esac
case $* in *Architecture*) format='%s installed\n' ;; *) format='installed\n' ;; esac
touch "$marks/installed"
awk -v name="$name" -v arch="$arch" '$1 == name && (arch == "" || $2 == arch) { print $2 }' "$marks/installed" |
  xargs -r printf "$format" | grep .
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
[ "$1" = install ] || exit 0
echo "$*" >>"$marks/apt-get.log"
mkdir "$marks/busy" 2>/dev/null || echo "apt-get install found another running" >>"$marks/overlap"
tries=300
until [ -e "$marks/release" ] || [ "$tries" -eq 0 ]; do tries=$((tries - 1)); sleep 0.1; done
rmdir "$marks/busy" 2>/dev/null
status=0
for name; do
  case $name in
    -*) ;;
    zz-unknown) echo "E: Unable to locate package $name" >&2; status=100 ;;
    *:*) echo "${name%%:*} ${name#*:}" >>"$marks/installed" ;;
    *) echo "$name amd64" >>"$marks/installed" ;;
  esac
done
exit "$status"
EOF
chmod +x "$work/bin"/*

runner_part() {
  local runner sleeper before option out err
  PATH=${cmake%/*}:$PATH
  # The stand-in legs, script rows with an area of their own (the reader wants it named).
  rm -f "$copy"/scripts/legs/*.sh
  mkdir -p "$copy/tests/stand_in"
  echo 'set_property(DIRECTORY PROPERTY LABELS stand_in)' >"$copy/tests/stand_in/CMakeLists.txt"
  cat >"$copy/cmake/legs.txt" <<'EOF'
odbc_installer_leg(quick RUNS script BUILDS x86_64 AREAS stand_in BESIDE
  ABOUT "passes at once, beside the legs after it")
odbc_installer_leg(fails RUNS script BUILDS x86_64 AREAS stand_in BESIDE
  ABOUT "fails with status 3, beside the legs after it")
odbc_installer_leg(waits RUNS script BUILDS x86_64 AREAS stand_in BESIDE
  ABOUT "sleeps, beside the legs after it, until it is ended")
odbc_installer_leg(passes RUNS script BUILDS x86_64 AREAS stand_in ABOUT "passes at once, in turn")
EOF
  printf '%s\n' 'echo "quick passes"' >"$copy/scripts/legs/quick.sh"
  printf '%s\n' 'echo "fails fails"' 'exit 3' >"$copy/scripts/legs/fails.sh"
  { declare -f sleeper && echo sleeper; } >"$copy/scripts/legs/waits.sh"
  printf '%s\n' 'echo "passes passes"' >"$copy/scripts/legs/passes.sh"
  printf '%s\n' 'install_missing() { return 0; }' >"$copy/scripts/lib/packages.sh"

  # read_as_times: each time ("0 s", "3 min 12 s") as TIME, each run of blanks one blank.
  read_as_times() { sed -E 's/\b[0-9]+ (min [0-9]+ )?s\b/TIME/g; s/ +/ /g'; }
  # runs "LEG..." STATUS LINE...: scripts/test.sh LEG... exits with STATUS, prints each
  # LINE, and sums up each leg run, in order, with status and time.
  runs() {
    local legs=$1 expected=$2 out read_out summary line before=$failures
    shift 2
    # shellcheck disable=SC2086 # the legs, a word each
    out=$(bash "$copy/scripts/test.sh" $legs 2>&1)
    status=$?
    [ "$status" -eq "$expected" ] || fail "scripts/test.sh $legs exited with $status, not $expected"
    read_out=$(read_as_times <<<"$out")
    for line; do
      grep -Fqx -- "$(read_as_times <<<"$line")" <<<"$read_out" ||
        fail "scripts/test.sh $legs does not print the line: $line"
    done
    summary=$(sed -n '/^== legs run, in order:$/,/^[^ ]/{/^ /p;}' <<<"$read_out")
    [ "$(awk '{ print $1 }' <<<"$summary" | paste -sd ' ')" = "$legs" ] ||
      fail "scripts/test.sh $legs does not sum up each leg run, in order: $summary"
    grep -Evx ' [a-z]+ (passed|failed with exit status [0-9]+) in TIME' <<<"$summary" &&
      fail "scripts/test.sh $legs sums up a leg without its status and time"
    if [ "$expected" -eq 0 ] && grep -q '^failed legs:' <<<"$out"; then
      fail "scripts/test.sh $legs names failed legs"
    fi
    [ "$failures" -eq "$before" ] || printf '%s\n' "$out"
  }
  # Each leg's place where it starts and ends, its status and time, and the summary.
  runs "quick passes" 0 \
    "== leg 1/2: quick, beside the legs after it (passes at once, beside the legs after it); log: build/logs/quick/leg.log, shown when it ends" \
    "== leg 2/2: passes (passes at once, in turn); log: build/logs/passes/leg.log" \
    "== leg 2/2: passes passed in TIME" \
    "== leg 1/2: quick, beside the legs above, passed in TIME" \
    "  quick  passed in TIME" \
    "  passes  passed in TIME" \
    "legs: 2 passed, 0 failed"
  runs "fails passes" 1 \
    "== leg 1/2: fails, beside the legs above, failed with exit status 3 in TIME" \
    "  fails  failed with exit status 3 in TIME" \
    "failed legs: fails" \
    "legs: 1 passed, 1 failed"
  runs "quick fails passes" 1 \
    "== leg 2/3: fails, beside the legs after it (fails with status 3, beside the legs after it); log: build/logs/fails/leg.log, shown when it ends" \
    "== leg 1/3: quick, beside the legs above, passed in TIME" \
    "== leg 2/3: fails, beside the legs above, failed with exit status 3 in TIME" \
    "== leg 3/3: passes passed in TIME" \
    "failed legs: fails" \
    "legs: 2 passed, 1 failed"
  runs "passes fails" 1 \
    "== leg 1/2: passes passed in TIME" \
    "== leg 2/2: fails (fails with status 3, beside the legs after it); log: build/logs/fails/leg.log" \
    "== leg 2/2: fails failed with exit status 3 in TIME" \
    "  passes  passed in TIME" \
    "  fails  failed with exit status 3 in TIME" \
    "failed legs: fails" \
    "legs: 1 passed, 1 failed"

  # A malformed table: every way of reading it fails, saying so, and lists nothing.
  cp "$copy/cmake/legs.txt" "$work/legs.txt" || exit 1
  echo 'odbc_installer_leg(broken RUNS script)' >>"$copy/cmake/legs.txt"
  for option in --list --describe --packages --help; do
    out=$(bash "$copy/scripts/test.sh" "$option" 2>"$work/err")
    status=$?
    err=$(cat "$work/err")
    [ "$status" -ne 0 ] || fail "scripts/test.sh $option, on a malformed table, exited with 0"
    [ -z "$out" ] || fail "scripts/test.sh $option, on a malformed table, printed: $out"
    says "cmake/legs.txt could not be read" "$err" ||
      fail "scripts/test.sh $option, on a malformed table, does not say it could not be read: $err"
  done
  cp "$work/legs.txt" "$copy/cmake/legs.txt" || exit 1

  # A TERM to the runner while the leg beside the others sleeps.
  before=$failures
  bash "$copy/scripts/test.sh" waits passes >"$work/interrupted.log" 2>&1 &
  runner=$!
  if within 30 started "$sleepers" "$runner"; then
    kill -TERM "$runner"
  else
    fail "the leg waits, beside the legs after it, never started its sleep"
  fi
  sleeper=$(head -n 1 "$sleepers" 2>/dev/null)
  settle "$runner" "$sleeper"
  judge "$runner" "$sleeper" \
    "scripts/test.sh, terminated, does not end: it waits for the leg waits, beside the legs after it, to end by itself" \
    "the leg waits, beside the legs after it, still sleeps after scripts/test.sh was terminated"
  [ "$status" -ne 0 ] || fail "scripts/test.sh waits passes, terminated, exited with 0"
  [ "$failures" -eq "$before" ] || cat "$work/interrupted.log"
}

# The jobs run in a shell of their own, as in a leg, not left of || (set -e would not hold).
jobs_part() {
  (
    # shellcheck source=scripts/lib/jobs.sh
    source "$copy/scripts/lib/jobs.sh"
    # run_beside NAME OTHER: NAME's start and end in $marks/order, a second apart for OTHER.
    run_beside() {
      echo "start $1" >>"$marks/order"
      within 1 grep -qx "start $2" "$marks/order" || :
      echo "end $1" >>"$marks/order"
    }
    job_slots=1
    job_start first "$marks/first.log" run_beside first second
    job_start second "$marks/second.log" run_beside second first
    job_wait first second
    order=$(paste -sd ' ' "$marks/order")
    [ "$order" = "start first end first start second end second" ] ||
      fail "with job_slots=1, the jobs ran at once: $order"
    [ "${job_status[first]}${job_status[second]}" = 00 ] ||
      fail "with job_slots=1, the jobs' statuses are ${job_status[first]} and ${job_status[second]}, not 0"

    job_slots=0
    fails_with() { return "$1"; }
    stops_early() { false; echo "went on"; }
    job_start seven "$marks/seven.log" fails_with 7
    job_start stops "$marks/stops.log" stops_early
    job_start killed "$marks/killed.log" sleeper
    if within 30 test -s "$sleepers"; then
      kill -KILL -- "-${job_pid[killed]}" || { fail "the job killed has no process group of its own"; end_sleepers; }
    else
      fail "the job killed never started its sleep"
    fi
    job_wait seven stops killed
    # The job | the status it must be given
    while read -r name expected; do
      [ "${job_status[$name]}" = "$expected" ] ||
        fail "the job $name has the status ${job_status[$name]}, not $expected"
    done <<'ROWS'
seven 7
stops 1
killed 255
ROWS
    [ "$(tail -n 1 "$marks/seven.log")" = "== seven: exit status 7" ] ||
      fail "the job seven's log does not end with its status: $(tail -n 1 "$marks/seven.log")"
    ! grep -q "went on" "$marks/stops.log" || fail "the job stops went on after its first failed command"
    exit "$failures"
  )
  failures=$((failures + $?))
}

packages_part() {
  local first second status held asked expected apt said out got
  PATH=$work/bin:$PATH
  export packages_lock=$work/lock
  : >"$packages_lock"
  # install_one RUN: the copy's install_missing of one package, output in $marks/RUN.log.
  install_one() {
    # shellcheck source=scripts/lib/packages.sh
    (source "$copy/scripts/lib/packages.sh" && install_missing zz-tool) >"$marks/$1.log" 2>&1
  }
  # The first run holds apt-get until the second says it installs and has had a second more.
  install_one first &
  first=$!
  within 30 test -d "$marks/busy" || fail "the first install_missing never ran apt-get install"
  install_one second &
  second=$!
  within 30 grep -q '^== installing: zz-tool$' "$marks/second.log" ||
    fail "the second install_missing never said it installs"
  within 1 test -e "$marks/overlap" || :
  touch "$marks/release"
  for run in first second; do
    wait "${!run}"
    status=$?
    [ "$status" -eq 0 ] || { fail "the $run install_missing exited with $status"; cat "$marks/$run.log"; }
  done
  [ ! -e "$marks/overlap" ] || fail "two install_missing ran apt-get install at once"
  [ "$(grep -cx 'zz-tool amd64' "$marks/installed")" -eq 2 ] || fail "the two install_missing did not both run apt-get install"

  # What dpkg holds | the packages asked for | install_missing's status | what apt-get
  # is asked for (- for nothing) | what install_missing says.
  while IFS='|' read -r held asked expected apt said; do
    printf '%s\n' "$held" | tr ',' '\n' | sed '/^$/d' >"$marks/installed"
    rm -f "$marks/apt-get.log"
    # shellcheck disable=SC2086 # the packages, a word each
    out=$(source "$copy/scripts/lib/packages.sh" && install_missing $asked 2>&1)
    status=$?
    [ "$status" -eq "$expected" ] ||
      fail "install_missing $asked, with dpkg holding '$held', returned $status, not $expected: $out"
    got=$(sed 's/.* --no-install-recommends //' "$marks/apt-get.log" 2>/dev/null)
    [ "${got:--}" = "$apt" ] ||
      fail "install_missing $asked, with dpkg holding '$held', asked apt-get for '${got:--}', not '$apt'"
    says "$said" "$out" || fail "install_missing $asked does not say '$said': $out"
  done <<'ROWS'
zz-tool amd64,zz-data all|zz-tool zz-data|0|-|
zz-lib amd64|zz-lib:i386 zz-lib|0|zz-lib:i386|== installing: zz-lib:i386
zz-lib i386|zz-lib|0|zz-lib|== installing: zz-lib
|zz-tool zz-unknown|1|zz-tool zz-unknown|not installed after apt-get install: zz-unknown
ROWS
}

chroot_leg_part() {
  local ending expected folder left rows said
  local -A leg=() sleeper=()
  PATH=$work/bin:$PATH
  mkdir -p "$work/base"
  # How the leg ends | its exit status. The legs run side by side, their bounds together.
  # terminated_unread: its output a pipe whose reader is gone, as when a signal to the
  # runner's process group ends its tee too.
  rows=$'passes 0\nfails 1\nterminated 143\nterminated_unread 143'
  while read -r ending expected; do
    (
      cd "$copy" || exit 1
      # shellcheck disable=SC2034 # read by chroot_leg.sh
      root=$copy chroot_leg_base=$work/base
      sleepers=$sleepers.$ending
      # shellcheck source=scripts/lib/chroot_leg.sh
      source scripts/lib/chroot_leg.sh
      chroot_leg stand-in
      echo "$work" >"$marks/$ending.work"
      job_start sleeper "$marks/$ending.sleeper.log" sleeper
      within 30 test -s "$sleepers" || exit 9
      case $ending in
        passes) exit 0 ;;
        fails) exit 1 ;;
        terminated) kill -TERM "$BASHPID" ;;
        terminated_unread) exec > >(:) && wait "$!" && kill -TERM "$BASHPID" ;;
      esac
      exit 9
    ) </dev/null >"$marks/$ending.log" 2>&1 &
    leg[$ending]=$!
  done <<<"$rows"
  for ending in "${!leg[@]}"; do
    within 30 started "$sleepers.$ending" "${leg[$ending]}" || fail "the leg that $ending never started its job"
    sleeper[$ending]=$(head -n 1 "$sleepers.$ending" 2>/dev/null)
  done
  settle "${leg[@]}" "${sleeper[@]}"
  while read -r ending expected; do
    judge "${leg[$ending]}" "${sleeper[$ending]}" \
      "the leg that $ending does not end: it waits for its job to end by itself" \
      "the job of the leg that $ending still runs after it ended"
    [ "$status" -eq "$expected" ] ||
      { fail "the leg that $ending exited with $status, not $expected"; cat "$marks/$ending.log"; }
    folder=$(cat "$marks/$ending.work" 2>/dev/null) || { fail "the leg that $ending made no work folder"; continue; }
    [ ! -e "$folder" ] || fail "the work folder of the leg that $ending is left after it ended"
  done <<<"$rows"
  left=$(find "$work/base" -mindepth 1 -maxdepth 1)
  [ -z "$left" ] || fail "the legs left in their base folder: $left"
  # Where no mount namespace can be made (a plain chroot's root is no mount point).
  printf '#!/bin/sh\necho "unshare: cannot change root filesystem propagation: Invalid argument" >&2\nexit 1\n' \
    >"$work/bin/unshare" && chmod +x "$work/bin/unshare"
  said=$(cd "$copy" && root=$copy bash -c 'source scripts/lib/chroot_leg.sh && private_mounts stand-in' 2>&1) &&
    fail "private_mounts passed where unshare fails"
  says "cannot make mounts of its own here: unshare: cannot change root filesystem propagation" "$said" &&
    says "mount --bind CHROOT CHROOT" "$said" || fail "private_mounts does not say the cause and the remedy: $said"
  rm -f "$work/bin/unshare"
}

# scripts/lib/legs.sh's leg_preset and leg_workflows on a stand-in cmake (the preset bad
# fails) and areas check (failing where marks/areas_fail exists), given the leg's areas
# and leaves, the leg's and each preset's.
legs_part() {
  local status
  cat >"$work/bin/cmake" <<'EOF'
#!/bin/sh
echo "$*" >>"$marks/workflows"
[ "$*" != "--workflow --preset bad" ]
EOF
  printf '%s\n' 'echo "$*" >>"$marks/areas"' '[ ! -e "$marks/areas_fail" ]' >"$copy/scripts/lib/areas.sh"
  chmod +x "$work/bin/cmake"
  # in_legs COMMAND...: COMMAND with the copy's legs.sh sourced, in the copy, on a leg zz.
  in_legs() {
    (cd "$copy" && PATH=$work/bin:$PATH && source scripts/lib/legs.sh &&
      leg_presets[zz]="bad good" leg_areas[zz]="verdicts header" leg_leaves[zz]=slow &&
      leg_leaves[zz:good]="slow flags" leg_leaves[zz:bad]="slow abi" &&
      "$@") >>"$marks/legs.log" 2>&1
  }
  in_legs leg_preset zz good || fail "leg_preset of a preset whose workflow and areas pass fails"
  [ "$(cat "$marks/areas" 2>/dev/null)" = "build/good verdicts header -- slow flags" ] ||
    fail "leg_preset checked the areas as '$(cat "$marks/areas" 2>/dev/null)', not 'build/good verdicts header -- slow flags'"
  rm -f "$marks/areas"
  in_legs leg_areas_ran zz build/other
  [ "$(cat "$marks/areas" 2>/dev/null)" = "build/other verdicts header -- slow" ] ||
    fail "leg_areas_ran checked a build of no preset as '$(cat "$marks/areas" 2>/dev/null)', not 'build/other verdicts header -- slow'"
  touch "$marks/areas_fail"
  in_legs leg_preset zz good && fail "leg_preset passes a preset whose areas check fails"
  rm -f "$marks/areas_fail" "$marks/workflows"
  in_legs leg_workflows zz
  status=$?
  [ "$status" -ne 0 ] || fail "leg_workflows passes a leg whose first preset fails"
  ! grep -q good "$marks/workflows" || fail "leg_workflows ran the preset good after bad failed"
}

# The leg scripts user-build and version-bump, run by the copy's scripts on a stand-in
# project of one probe test per area of the legs.
stand_in_project() {
  tables_copy "$source" "$copy" && writable_copy "$source/include" "$source/debian" "$copy" || exit 1
  plant
  cat >"$copy/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.18)
project(stand_in NONE)
enable_testing()
set(areas verdicts header binary abi configure example consumers repository packaging memcheck)
list(REMOVE_ITEM areas "$ENV{STAND_IN_SKIP}")
foreach(area IN LISTS areas)
  add_test(NAME ${area}_probe COMMAND sh -c "[ -z \"$STAND_IN_LEAVE\" ] || touch \"$TMPDIR/left\"")
  set_tests_properties(${area}_probe PROPERTIES LABELS ${area})
endforeach()
foreach(part MAJOR MINOR PATCH)
  file(STRINGS include/odbc_installer.h line REGEX "^#define ODBC_INSTALLER_VERSION_${part} ")
  string(REGEX MATCH "[0-9]+" ${part} "${line}")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/libodbc_installer.so.${MAJOR}.${MINOR}.${PATCH} "")
EOF
}
# leg_says LEG STATUS WORDS [VAR=VALUE...]: the leg exits with STATUS, saying WORDS.
leg_says() {
  local leg=$1 expected=$2 words=$3 out status
  shift 3
  out=$(cd "$copy" && env "$@" bash "scripts/legs/$leg.sh" 2>&1 </dev/null)
  status=$?
  if [ "$status" -ne "$expected" ] || ! says "$words" "$out"; then
    fail "$leg ${*:-as it stands} exited with $status, not $expected saying: $words"
    printf "%s\n" "$out" | tail -5
  fi
}
user_build_part() {
  stand_in_project
  leg_says user-build 0 "every test but the slow ones passes and TMPDIR is left empty"
  leg_says user-build 1 "the tests left this in TMPDIR" STAND_IN_LEAVE=yes
  leg_says user-build 1 "the area memcheck ran no test" STAND_IN_SKIP=memcheck
}
version_bump_part() {
  stand_in_project
  leg_says version-bump 0 "every test run passes"
  leg_says version-bump 1 "the area memcheck ran no test" STAND_IN_SKIP=memcheck
}

case $part in
  runner) runner_part ;;
  user_build) user_build_part ;;
  version_bump) version_bump_part ;;
  legs) legs_part ;;
  jobs) jobs_part ;;
  packages) packages_part ;;
  chroot_leg) chroot_leg_part ;;
  *) usage_error "no part named $part" ;;
esac
finish "the $part part of the legs' machinery takes its failure paths as it must"

#!/usr/bin/env bash
# The Makefile's set-up paths with packages hidden from CMake: the program
# builds without the test packages, a missing package is named with its
# Debian package, and a configure that failed once does not
# keep the build folder from working afterwards; make install installs a
# stripped program.
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() {  # description, then the command's status must be 0 (ok) or not (fail)
    local what=$1 want=$2 got=$3
    if [ "$want" = ok ] && [ "$got" -ne 0 ]; then echo "FAIL: $what (status $got)"; fail=1; fi
    if [ "$want" = fail ] && [ "$got" -eq 0 ]; then echo "FAIL: $what (succeeded)"; fail=1; fi
}
names() {  # the log must name the package and how to install it
    local what=$1 log=$2 pkg=$3
    tr -s " \n" "  " <"$log" | grep -q "apt-get install $pkg" || { echo "FAIL: $what does not name $pkg"; cat "$log"; fail=1; }
}
m() { make -s -C "$src" "$@"; }
# The folder that builds the program is configured for a Debug build: the
# checks are of the Makefile's paths (what is configured, what a missing
# package says, what is built and installed), which the build type does
# not change, and a build without the optimiser takes a quarter less of the
# suite's time.  Its debugging information is what make install must strip.
debug=-DCMAKE_BUILD_TYPE=Debug

# Two chains of checks that share nothing but the source tree, each in
# build folders of its own; they run side by side.  The first compiles the
# program once, for make run's build without the test packages, and then
# goes on in the same folder with a make test that fails: the program that
# make run must build after it is removed first and so linked again, from
# objects that the build reuses only while the configure gives them the
# same flags (a change of flags or sources compiles them again).  A second
# compile of the whole program in a folder of its own would check nothing
# more and cost a minute of the suite.

# The program alone, with GoogleTest and Google Benchmark hidden.
program_alone() {
    m build BUILD="$work/run" \
        CMAKE_ARGS="$debug -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON" \
        >"$work/run.log" 2>&1
    check "make run's build without the test packages" ok $?
    [ -x "$work/run/teklor" ] || { echo "FAIL: no program built"; fail=1; }
    [ -e "$work/run/tests" ] && { echo "FAIL: tests configured for make run"; fail=1; }

    # make install: the program without symbols or debugging information, and
    # its manual page.
    m install BUILD="$work/run" CMAKE_ARGS="$debug" PREFIX="$work/prefix" >"$work/install.log" 2>&1
    check "make install" ok $?
    if [ -x "$work/prefix/bin/teklor" ]; then
        sections=$(readelf -S "$work/prefix/bin/teklor")
        grep -qE '\.debug_|\.symtab' <<<"$sections" && { echo "FAIL: the installed program is not stripped"; fail=1; }
        "$work/prefix/bin/teklor" --version >/dev/null || { echo "FAIL: the installed program does not run"; fail=1; }
    else
        echo "FAIL: make install installed no program"; cat "$work/install.log"; fail=1
    fi
    [ -f "$work/prefix/share/man/man1/teklor.1" ] || { echo "FAIL: no manual page installed"; fail=1; }
    grep -q '^\.SH NAME' "$work/prefix/share/man/man1/teklor.1" 2>/dev/null ||
        { echo "FAIL: the manual page in man1 is not the English one"; fail=1; }
    grep -q '^\.SH NÉV' "$work/prefix/share/man/hu/man1/teklor.1" 2>/dev/null ||
        { echo "FAIL: no Hungarian manual page under hu/man1"; fail=1; }
}

# make test without GoogleTest: one line naming the package.  In the
# folder of program_alone, with Google Benchmark no longer hidden.
failed_configure() {
    local dir=$work/run
    local hidden="$debug -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=OFF"
    m test BUILD="$dir" CMAKE_ARGS="$hidden" >"$work/test.log" 2>&1
    check "make test without GoogleTest" fail $?
    names "make test without GoogleTest" "$work/test.log" libgtest-dev

    # The failed configure left a cache asking for the tests: make run builds
    # the program all the same, the package still missing.
    rm -f "$dir/teklor"
    m build BUILD="$dir" CMAKE_ARGS="$hidden" >"$work/run-after.log" 2>&1
    check "make run after a make test that failed" ok $?
    [ -x "$dir/teklor" ] || { echo "FAIL: no program after a failed make test"; cat "$work/run-after.log"; fail=1; }

    # Then make test configures the tests again.
    m test BUILD="$dir" CMAKE_ARGS="$hidden" >"$work/test2.log" 2>&1
    check "make test after make run" fail $?
    names "make test after make run" "$work/test2.log" libgtest-dev

    # Once the package is there (here: no longer hidden), the next build
    # configures with the tests again and succeeds.
    rm -f "$dir/teklor"
    m build BUILD="$dir" \
        CMAKE_ARGS="$debug -DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=OFF" \
        >"$work/again.log" 2>&1
    check "build after a failed configure" ok $?
    [ -x "$dir/teklor" ] || { echo "FAIL: no program after a failed configure"; cat "$work/again.log"; fail=1; }
}

# The program without the command line's libraries: one line naming each.
missing_libraries() {
    for hidden in "CLI11 libcli11-dev" "nlohmann_json nlohmann-json3-dev"; do
        set -- $hidden
        m build BUILD="$work/no-$1" CMAKE_ARGS="-DCMAKE_DISABLE_FIND_PACKAGE_$1=ON" \
            >"$work/no-$1.log" 2>&1
        check "make build without $1" fail $?
        names "make build without $1" "$work/no-$1.log" "$2"
    done

    # make bench without Google Benchmark.
    m bench BUILD="$work/bench" CMAKE_ARGS="-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON" \
        >"$work/bench.log" 2>&1
    check "make bench without Google Benchmark" fail $?
    names "make bench without Google Benchmark" "$work/bench.log" libbenchmark-dev
}

# Each chain in a subshell of its own, which ends with the chain's verdict;
# the reports follow in the chains' order once all have ended.
program_then_failed_configure() {
    program_alone
    failed_configure
}
chains=(program_then_failed_configure missing_libraries)
pids=()
for c in "${chains[@]}"; do
    ( "$c"; exit $fail ) >"$work/$c.out" 2>&1 &
    pids+=($!)
done
for i in "${!chains[@]}"; do
    wait "${pids[$i]}" || fail=1
    cat "$work/${chains[$i]}.out"
done
exit $fail

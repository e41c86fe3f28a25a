#!/usr/bin/env bash
# The Makefile's set-up paths with packages hidden from CMake: the program
# builds without the test packages, a missing package is named with its
# Debian package, and a configure that failed once does not
# keep the build folder from working afterwards.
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

# The program alone, with GoogleTest and Google Benchmark hidden.
m build BUILD="$work/run" \
    CMAKE_ARGS="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON" \
    >"$work/run.log" 2>&1
check "make run's build without the test packages" ok $?
[ -x "$work/run/teklor" ] || { echo "FAIL: no program built"; fail=1; }
[ -e "$work/run/tests" ] && { echo "FAIL: tests configured for make run"; fail=1; }

# make test without GoogleTest: one line naming the package.
m test BUILD="$work/test" CMAKE_ARGS="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON" >"$work/test.log" 2>&1
check "make test without GoogleTest" fail $?
names "make test without GoogleTest" "$work/test.log" libgtest-dev

# The failed configure left a cache; once the package is there (here: no
# longer hidden), the next build configures again and succeeds.
m build BUILD="$work/test" CMAKE_ARGS="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF" \
    >"$work/again.log" 2>&1
check "build after a failed configure" ok $?
[ -x "$work/test/teklor" ] || { echo "FAIL: no program after a failed configure"; cat "$work/again.log"; fail=1; }

# The program without the command line's libraries: one line naming each.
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

exit $fail

# Builds the fuzz target with clang in its own folder and runs it for a few
# seconds from the corpus kept beside it; new inputs go to a scratch copy,
# so the corpus in the repository stays as it is.
#     bash run.sh BUILD_FOLDER [SECONDS]
# Without clang++ (or its libFuzzer) the test is skipped (status 77).
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=${TEKLOR_FUZZ_SECONDS:-${2:-5}}

CLANGXX=${CLANGXX:-$(command -v clang++ || true)}
if [ -z "$CLANGXX" ]; then
    echo "SKIP fuzz: clang++ is not installed (apt-get install clang)"
    exit 77
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if ! "$CLANGXX" -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "SKIP fuzz: $CLANGXX has no libFuzzer"
    exit 77
fi

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$CLANGXX" -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
cmake --build "$build" -j 4 >/dev/null || exit 1
mkdir -p "$probe/corpus"
cp "$here"/corpus/* "$probe/corpus/"
# A failing input is written beside the build as crash-*, and shown in the
# output in base64, ready to add to the corpus once its fault is mended.  A
# fault ends with status 1 (libFuzzer's own 77 would read as a skip).
"$build/fields_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=512 \
    -error_exitcode=1 -timeout_exitcode=1 -artifact_prefix="$build/" -print_final_stats=1 "$probe/corpus" >"$probe/log" 2>&1
status=$?
grep -v '^ *#[0-9]' "$probe/log" | tail -n 30
exit "$status"

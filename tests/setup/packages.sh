#!/usr/bin/env bash
# tools/packages against fake dpkg-query, apt-config, apt-get, id and sudo:
# the only commands it finds on PATH.  Nothing is installed or removed.
set -u
script=$1/tools/packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

bin=$work/bin sudo_bin=$work/sudo-bin
mkdir -p "$bin" "$sudo_bin" "$work/lists-full" "$work/lists-empty"
touch "$work/lists-full/deb.example_dists_stable_main_binary-amd64_Packages.lz4"
fake() {  # name, body
    printf '#!/bin/bash\n%s\n' "$2" >"$1"
    chmod +x "$1"
}
# Lists the packages named in FAKE_INSTALLED as installed, or in the state
# FAKE_STATES gives them (words "package:hold_ok_installed"), others not at
# all.
fake "$bin/dpkg-query" 'shift 2
for p in "$@"; do
    state=
    for s in $FAKE_STATES; do [ "${s%%:*}" = "$p" ] && state=${s#*:}; done
    case " $FAKE_INSTALLED " in
        *" $p "*) state=${state:-install_ok_installed}; echo "$p ${state//_/ }" ;;
        *) echo "dpkg-query: no packages found matching $p" >&2 ;;
    esac
done'
fake "$bin/apt-config" 'echo "lists='"'"'$FAKE_LISTS/'"'"'"'
# An apt-get that would stop at a question says so in its call.
fake "$bin/apt-get" 'ask=
[ "${DEBIAN_FRONTEND:-}" = noninteractive ] || ask=" (would ask questions)"
echo "apt-get $*$ask" >>"$FAKE_LOG"; exit "${FAKE_APT_STATUS:-0}"'
fake "$bin/id" 'echo "$FAKE_UID"'
# sudo as Debian sets it up (env_reset): only the variables on its command
# line reach the command, beside those the fakes need.
fake "$sudo_bin/sudo" 'echo -n "sudo " >>"$FAKE_LOG"
exec /usr/bin/env -i PATH="$PATH" FAKE_LOG="$FAKE_LOG" FAKE_APT_STATUS="${FAKE_APT_STATUS:-}" "$@"'

program="g++ cmake make libncurses-dev libcli11-dev nlohmann-json3-dev"
tests="libgtest-dev libbenchmark-dev tmux python3 clang libclang-rt-14-dev python3-jsonschema librsvg2-bin python3-ezdxf python3-html5lib chromium poppler-utils gettext"
# What a fresh machine of this kind lacks.
fresh_missing="libcli11-dev nlohmann-json3-dev python3-jsonschema librsvg2-bin python3-ezdxf python3-html5lib chromium poppler-utils"
without() {  # the words of $1 that are not in $2
    local out= w
    for w in $1; do case " $2 " in *" $w "*) ;; *) out+="$w " ;; esac; done
    echo "$out"
}

# Each case: name | use | missing packages | uid | sudo on PATH | package
# lists | apt-get's status | expected status | expected apt-get calls (";"
# between them) | a line the output must hold (none: the output is empty) |
# the dpkg states of packages listed but not simply installed (optional).
inst="Installing the missing packages:"
cases=(
    "nothing missing|test||0|no|full|0|0||"
    "a fresh machine, as root|test|$fresh_missing|0|no|empty|0|0|apt-get update -qq;apt-get install -y -qq $fresh_missing|$inst $fresh_missing"
    "a fresh machine, make run|run|$fresh_missing|0|no|empty|0|0|apt-get update -qq;apt-get install -y -qq libcli11-dev nlohmann-json3-dev|$inst libcli11-dev nlohmann-json3-dev"
    "make run needs no test package|run|libgtest-dev tmux|0|no|full|0|0||"
    "every package missing|test|$program $tests|0|no|full|0|0|apt-get install -y -qq $program $tests|$inst $program $tests"
    "through sudo|run|libcli11-dev|1000|yes|full|0|0|sudo apt-get install -y -qq libcli11-dev|$inst libcli11-dev"
    "no root, no sudo|test|$fresh_missing|1000|no|empty|0|1||    apt-get update && apt-get install -y $fresh_missing"
    "no root, lists there|run|cmake|1000|no|full|0|1||    apt-get install -y cmake"
    "the install fails|run|cmake|0|no|full|100|1|apt-get install -y -qq cmake|$inst cmake"
    "held, unpacked, unconfigured: there|run||1000|yes|full|0|0|||cmake:hold_ok_installed libcli11-dev:install_ok_unpacked make:install_ok_half-configured g++:install_ok_triggers-pending"
    "removed with its configuration kept, half-installed: missing|run||0|no|full|0|0|apt-get install -y -qq cmake make|$inst cmake make|cmake:deinstall_ok_config-files make:install_reinstreq_half-installed"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name use missing uid sudo lists apt want calls line states <<<"$c"
    path=$bin
    [ "$sudo" = yes ] && path=$bin:$sudo_bin
    : >"$work/log"
    FAKE_INSTALLED=$(without "$program $tests" "$missing") FAKE_STATES=$states \
        FAKE_UID=$uid FAKE_LISTS=$work/lists-$lists \
        FAKE_LOG=$work/log FAKE_APT_STATUS=$apt PATH=$path \
        /bin/bash "$script" "$use" >"$work/out" 2>&1
    got=$?
    [ "$got" = "$want" ] || { echo "FAIL: $name: status $got, not $want"; fail=1; }
    expected=$(tr ';' '\n' <<<"$calls" | sed '/^$/d')
    actual=$(sed 's/ *$//' "$work/log")
    [ "$actual" = "$expected" ] || {
        echo "FAIL: $name: apt-get calls"
        echo "  expected: $expected"
        echo "  got:      $actual"
        fail=1
    }
    if [ -z "$line" ]; then
        [ ! -s "$work/out" ] || { echo "FAIL: $name: said something"; cat "$work/out"; fail=1; }
    elif ! grep -qxF -- "$line" "$work/out"; then
        echo "FAIL: $name: no line \"$line\""
        cat "$work/out"
        fail=1
    fi
done

exit $fail

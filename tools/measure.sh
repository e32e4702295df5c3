#!/usr/bin/env bash
# Measures what the benchmarks can't see from inside their own process. Needs the release build.
#
#   tools/measure.sh memory [BATTLES]   the highest resident memory of a game that plays battles without drawing
#   tools/measure.sh idle [SECONDS]     the processor time of the game in a window at home, shown and then minimised;
#                                       needs xvfb-run, xdotool and xprop
#   tools/measure.sh build [JOBS]       a first `./play` in a fresh clone without ccache, then the rebuild after a
#                                       change to one source file; run it on a quiet machine
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The highest resident memory of a command and all it started, in MB.
peak_megabytes() {
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL)
print(f"{resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024:.0f}")' "$@"
}

measure_memory() {
    local battles=${1:-5}
    echo "Highest resident memory, undrawn:"
    printf 'bot %s\n' "$battles" >"$work/new.play"
    echo "  a new player, through the tutorial and $battles battles: $(peak_megabytes "$root/build/release/playtest" \
        --save-dir "$work/new" "$work/new.play") MB"
    printf 'home 6\nbot %s\n' "$battles" >"$work/seasoned.play"
    echo "  at chapter 6, $battles battles: $(peak_megabytes "$root/build/release/playtest" --save-dir "$work/seasoned" \
        "$work/seasoned.play") MB"
}

measure_idle() {
    local seconds=${1:-10}
    # Under Xvfb no window manager minimises, so the window is given the state that one would set.
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        set -euo pipefail
        "$1" --save-dir "$2/save" >/dev/null 2>&1 &
        game=$!
        window=$(xdotool search --sync --name "^Bramblegate$" | head -1)
        sleep 15
        cpu() { awk -v tick="$(getconf CLK_TCK)" "{ print (\$14 + \$15) / tick }" "/proc/$game/stat"; }
        share() { awk -v a="$1" -v b="$2" -v s="$3" "BEGIN { printf \"%.1f%% of a core\", (b - a) * 100 / s }"; }
        before=$(cpu); sleep "$3"; shown=$(cpu)
        xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
        sleep 1
        before_minimised=$(cpu); sleep "$3"; minimised=$(cpu)
        echo "At home, over $3 s: shown $(share "$before" "$shown" "$3"), minimised $(share "$before_minimised" "$minimised" "$3")"
        kill "$game"
        wait "$game" || true
    ' measure "$root/build/release/bramblegate" "$work" "$seconds"
}

measure_build() {
    local jobs=${1:-8} file=src/ui/meta/pass/ui_pass.cpp
    git clone -q "$root" "$work/clone"
    cd "$work/clone"
    echo "A first ./play with $jobs jobs and no ccache:"
    export CCACHE_DISABLE=1 CMAKE_BUILD_PARALLEL_LEVEL=$jobs TIMEFORMAT="  %R s"
    time ./play --version >/dev/null
    echo "After a change to $file:"
    echo "// changed" >>"$file"
    time cmake --build --preset release --target bramblegate >/dev/null
}

case "${1:-}" in
memory) measure_memory "${@:2}" ;;
idle) measure_idle "${@:2}" ;;
build) measure_build "${@:2}" ;;
*)
    sed -n '2,9p' "$0" >&2
    exit 2
    ;;
esac

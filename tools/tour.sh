#!/bin/bash
# Photographs every screen and lays the pictures out on contact sheets, one for each script in tests/playtest/tour.
#
#   tools/tour.sh [LANGUAGE [WxH [SCRIPT...]]]      e.g. tools/tour.sh zh-CN 768x1024 home
#
# Needs the release build of playtest, and ImageMagick's montage with the DejaVu font. The results go to build/tour/LANGUAGE-WxH.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
language=${1:-en}
size=${2:-540x960}
scripts=("${@:3}")
[ ${#scripts[@]} -gt 0 ] || mapfile -t scripts < <(basename -s .play "$root"/tests/playtest/tour/*.play)
out=$root/build/tour/$language-$size

photograph() {
    local script=$1 status=0
    rm -rf "${out:?}/$script"
    mkdir -p "$out/$script"
    cd "$out/$script"
    printf 'language %s\ninclude "%s"\n' "$language" "$root/tests/playtest/tour/$script.play" |
        "$root/build/release/playtest" --seed 1 --size "$size" - >log.txt 2>&1 || status=$?
    grep -v "^note" log.txt | sort -u || true
    montage -font DejaVu-Sans -label %t ./*.png -tile 6x -geometry 330x+4+4 -background '#DDD' "../$script.png"
    echo "$out/$script.png"
    return $status
}

pids=()
for script in "${scripts[@]}"; do
    photograph "$script" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed

#!/bin/sh
# A save that the player has no right to read is not damaged: the game and the playtest driver both stop, name the file
# and the reason, and leave the folder as it was. The superuser may read anything, so it plays as nobody.
# Usage: unreadable_save.sh PLAYTEST BRAMBLEGATE
set -eu
playtest=$1
game=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
save=$scratch/save
printf 'home 3\nreport\n' | "$playtest" --save-dir "$save" - | sed 's/^seconds=[^ ]* //' >"$scratch/before"
grep -q "chapter=3" "$scratch/before"

chmod 000 "$save/save.db"
as=""
if [ "$(id -u)" = 0 ]; then
    chown -R nobody "$scratch"
    as="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
listing() { ls -l --time-style=+ "$save"; }
listing >"$scratch/listing"

# Runs PROGRAM [ARGUMENT...] on the save, which must stop it and nothing else.
check() {
    program=$1
    shift
    status=0
    output=$(echo report | SDL_VIDEODRIVER=offscreen timeout 20 $as "$program" --save-dir "$save" "$@" 2>&1) ||
        status=$?
    if [ "$status" != 1 ]; then
        echo "$program ended with $status, not 1:"
        echo "$output"
        exit 1
    fi
    if ! echo "$output" | grep -q "$save/save.db: unable to open database file (Permission denied)"; then
        echo "$program didn't say which file it couldn't open, and why:"
        echo "$output"
        exit 1
    fi
    if ! listing | cmp -s - "$scratch/listing"; then
        echo "$program changed the save folder:"
        listing | diff "$scratch/listing" - || true
        exit 1
    fi
}
check "$game"
echo "$output" | grep -q "^Bramblegate cannot run: "
check "$playtest" -

chmod 600 "$save/save.db"
echo report | $as "$playtest" --save-dir "$save" - | sed 's/^seconds=[^ ]* //' | cmp - "$scratch/before"

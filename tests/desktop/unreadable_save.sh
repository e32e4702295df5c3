#!/bin/sh
# A save that the player has no right to read or to write is not damaged: the game and the playtest driver both stop,
# name the file and the reason, and leave the folder as it was. The superuser may do anything, so it plays as nobody.
# Usage: unreadable_save.sh PLAYTEST BRAMBLEGATE
set -eu
playtest=$1
game=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
save=$scratch/save
printf 'home 3\nreport\n' | "$playtest" --save-dir "$save" - | sed 's/^seconds=[^ ]* //' >"$scratch/before"
grep -q "chapter=3" "$scratch/before"

as=""
if [ "$(id -u)" = 0 ]; then
    chown -R nobody "$scratch"
    as="setpriv --reuid=65534 --regid=65534 --clear-groups"
    # In a checkout that only its owner may enter, nobody can't start the game at all.
    if ! echo report | $as "$playtest" --save-dir "$scratch/probe" - >/dev/null 2>&1; then
        echo "nobody can't play the game from this checkout"
        exit 77
    fi
fi
listing() { ls -l --time-style=+ "$save"; }

# Runs PROGRAM [ARGUMENT...] on the save, which must stop it with REASON and change nothing.
check() {
    reason=$1
    program=$2
    shift 2
    listing >"$scratch/listing"
    status=0
    output=$(echo report | SDL_VIDEODRIVER=offscreen timeout 20 $as "$program" --save-dir "$save" "$@" 2>&1) ||
        status=$?
    if [ "$status" != 1 ]; then
        echo "$program ended with $status, not 1:"
        echo "$output"
        exit 1
    fi
    if ! echo "$output" | grep -qF "$save/save.db: $reason"; then
        echo "$program didn't say that $save/save.db: $reason"
        echo "$output"
        exit 1
    fi
    if ! listing | cmp -s - "$scratch/listing"; then
        echo "$program changed the save folder:"
        listing | diff "$scratch/listing" - || true
        exit 1
    fi
}

for mode in 000 444; do
    chmod $mode "$save/save.db"
    reason="unable to open database file (Permission denied)"
    [ $mode = 444 ] && reason="it may be read, but not written"
    check "$reason" "$game"
    echo "$output" | grep -q "^Bramblegate cannot run: the save cannot be opened"
    check "$reason" "$playtest" -
done

chmod 644 "$save/save.db"
echo report | $as "$playtest" --save-dir "$save" - | sed 's/^seconds=[^ ]* //' | cmp - "$scratch/before"

#!/usr/bin/env bash
# Writes the data folder that scripts/measure-floor.sh gives ORVANT into the folder named (made
# when missing): the main window and nine clock windows, all with seconds.
#
#   scripts/floor-data.sh FOLDER
set -euo pipefail

data=${1:?usage: floor-data.sh FOLDER}
mkdir -p "$data"
# A configuration with seconds in every row (mainTimeFormat 2), in the header
# (mainLocalSeconds 1) and in clocks 1 to 8 (clockTimeFormat 2), normal fonts as in the floor:
# 35 record lines, CR LF.
{
    for _ in $(seq 20); do printf '"London",0,1,0,0,4\r\n'; done
    printf '0,0,0\r\n0,0,0,0,0\r\n0,0,0,1,1,0\r\n""\r\n'
    for pair in 0,7 0,7 14,1 10,0 15,3 15,3 14,3 14,3; do printf '%s\r\n' "$pair"; done
    printf -- '-1,2,0\r\n1,2,0\r\n0,0,0\r\n'
} >"$data/orvant.cfg"
# The rest of a complete data folder, so that ORVANT starts without a question: no alarms, a
# small city list, and the arranged layout ("orvant.ini", 16-bit little-endian fields): main
# window at top 1300, left 2350, 4000 x 4725 twips; "City Display" on; all nine clock groups
# enabled, on top, text 0 on background 7, the local clock at 50, 6500 and clock n at
# 1300 + 600 (n - 1), 100.
printf '0\r\n' >"$data/orvant.alm"
printf '2\r\n"London",0,0,0,0,4\r\n"New York",-5,-4,0,0,2\r\n' >"$data/orvant.dat"
le16() {
    local v
    for v in "$@"; do
        printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))"
    done
}
zeros() { head -c "$1" /dev/zero; }
{
    le16 1300 2350 4000 4725 0 0
    zeros 47
    le16 1
    zeros 19
    le16 1 50 6500 0 7 1
    for n in $(seq 8); do le16 1 $((1300 + 600 * (n - 1))) 100 0 7 1; done
} >"$data/orvant.ini"
[[ $(stat -c %s "$data/orvant.ini") == 188 ]] || { echo "floor-data: the layout file is not 188 bytes" >&2; exit 1; }

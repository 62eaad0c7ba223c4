#!/usr/bin/env bash
# Measures ORVANT against orvant_floor, a bare Qt Widgets window with the same tick, side by
# side on a private X server: start-up until the window is shown, resident memory, and CPU
# time while idle with seconds shown in every row. Builds nothing.
#
#   scripts/measure-floor.sh [ORVANT_BINARY [FLOOR_BINARY]]
#
# STARTUP_RUNS, RSS_AFTER and CPU_SECONDS shorten or lengthen the run. Exits 1 when ORVANT does
# not tick, when a measurement fails, or when ORVANT misses one of its limits.
set -euo pipefail

orvant_bin=${1:-build/release/src/app/orvant}
floor_bin=${2:-build/release/bench/floor/orvant_floor}
startup_runs=${STARTUP_RUNS:-5}
rss_after=${RSS_AFTER:-10}
cpu_seconds=${CPU_SECONDS:-60}

# ORVANT may use this many times what the floor uses.
limit_cpu=1.1
limit_rss=1.1
limit_startup=1.3

fail() {
    echo "measure-floor: $*" >&2
    exit 1
}

missing=()
for tool in Xvfb xdotool getconf awk sort date mktemp import compare; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]} > 0)); then
    fail "missing: ${missing[*]} (Debian: xvfb, xdotool, imagemagick)"
fi
for bin in "$orvant_bin" "$floor_bin"; do
    [[ -x $bin ]] || fail "no executable $bin; build the release targets orvant and orvant_floor first"
done

work=$(mktemp -d)
xvfb_pid=
app_pids=()

# shellcheck disable=SC2317 # run by the trap
cleanup() {
    local pid
    for pid in "${app_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks the first free display number itself and writes it to the descriptor.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >/dev/null \
    2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.05
done
[[ -s $work/display ]] || fail "Xvfb did not report a display"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A configuration with seconds in every row (mainTimeFormat 2) and in the header
# (mainLocalSeconds 1): 35 record lines, CR LF.
data="$work/data"
mkdir "$data"
{
    for _ in $(seq 20); do printf '"London",0,1,0,0,4\r\n'; done
    printf '0,0,0\r\n0,0,0,0,0\r\n0,0,0,1,1,0\r\n""\r\n'
    for pair in 0,7 0,7 14,1 10,0 15,3 15,3 14,3 14,3; do printf '%s\r\n' "$pair"; done
    printf -- '-1,2,0\r\n1,0,0\r\n1,0,0\r\n'
} >"$data/orvant.cfg"
# The rest of a complete data folder, so that ORVANT starts without a question: no alarms, a
# small city list, and the arranged layout (main window at top 1300, left 2350, 4000 x 4725
# twips; 16-bit little-endian fields, the rest zero).
printf '0\r\n' >"$data/orvant.alm"
printf '2\r\n"London",0,0,0,0,4\r\n"New York",-5,-4,0,0,2\r\n' >"$data/orvant.dat"
{
    printf '\x14\x05\x2e\x09\xa0\x0f\x75\x12'
    head -c 180 /dev/zero
} >"$data/orvant.ini"
"$orvant_bin" --data-dir "$data" --print >"$work/print.txt" 2>&1 ||
    fail "ORVANT does not read the configuration: $(cat "$work/print.txt")"

orvant_cmd=("$orvant_bin" --data-dir "$data")
floor_cmd=("$floor_bin")

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits until a visible window has exactly this title. Polls itself: xdotool's --sync checks
# only every half second, which would swamp the difference being measured.
wait_window() {
    local title=$1 pid=$2 deadline=$(($(now_ms) + 30000))
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || fail "$title ended before its window was shown"
        (($(now_ms) < deadline)) || fail "no window \"$title\" after 30 s"
        sleep 0.005
    done
}

stop_app() {
    local pid kept=()
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    for pid in "${app_pids[@]}"; do
        [[ $pid == "$1" ]] || kept+=("$pid")
    done
    app_pids=("${kept[@]}")
}

# Sets startup_ms to the milliseconds from launch until the window is shown. Runs in this
# shell, not in a command substitution, so that the exit trap knows the process.
startup_once() {
    local title=$1 start pid
    shift
    start=$(now_ms)
    "$@" >>"$work/apps.log" 2>&1 &
    pid=$!
    app_pids+=("$pid")
    wait_window "$title" "$pid"
    startup_ms=$(($(now_ms) - start))
    stop_app "$pid"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

vm_rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# utime + stime in clock ticks; the name in field 2 may hold blanks, so count after its ')'.
cpu_ticks() {
    local stat fields
    stat=$(<"/proc/$1/stat")
    read -r -a fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))
}

# Nanoseconds on the CPU, finer than clock ticks.
cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }

echo "display $DISPLAY; start-up runs $startup_runs, memory after ${rss_after} s, CPU over ${cpu_seconds} s"

# One launch each first, so that neither pays for cold caches; then alternate.
startup_once ORVANT "${orvant_cmd[@]}"
startup_once floor "${floor_cmd[@]}"
orvant_starts=()
floor_starts=()
for _ in $(seq "$startup_runs"); do
    startup_once ORVANT "${orvant_cmd[@]}"
    orvant_starts+=("$startup_ms")
    startup_once floor "${floor_cmd[@]}"
    floor_starts+=("$startup_ms")
done
orvant_startup=$(printf '%s\n' "${orvant_starts[@]}" | median)
floor_startup=$(printf '%s\n' "${floor_starts[@]}" | median)
echo "start-up ms, ORVANT: ${orvant_starts[*]}; floor: ${floor_starts[*]}"

# Both at once, so that they share whatever else the machine is doing.
"${orvant_cmd[@]}" >>"$work/apps.log" 2>&1 &
orvant_pid=$!
app_pids+=("$orvant_pid")
"${floor_cmd[@]}" >>"$work/apps.log" 2>&1 &
floor_pid=$!
app_pids+=("$floor_pid")
launched=$(now_ms)
wait_window ORVANT "$orvant_pid"
wait_window floor "$floor_pid"

# ORVANT must really tick: with seconds in every row, two pictures of its window taken two
# seconds apart differ. A program stopped at a question would show the same picture.
orvant_window=$(xdotool search --onlyvisible --name '^ORVANT$' | head -n1)
import -window "$orvant_window" "$work/tick0.png"
sleep 2
import -window "$orvant_window" "$work/tick1.png"
changed=$(compare -metric AE "$work/tick0.png" "$work/tick1.png" null: 2>&1 || true)
[[ $changed =~ ^[0-9]+$ ]] || fail "could not compare two pictures of ORVANT's window: $changed"
((changed > 0)) || fail "ORVANT's window did not change in two seconds: it does not tick"
echo "ORVANT ticks: $changed pixels changed in two seconds"
sleep "$(awk -v a="$rss_after" -v spent="$(($(now_ms) - launched))" \
    'BEGIN { s = a - spent / 1000; print (s > 0) ? s : 0 }')"
orvant_rss=$(vm_rss_kb "$orvant_pid")
floor_rss=$(vm_rss_kb "$floor_pid")

orvant_ticks0=$(cpu_ticks "$orvant_pid")
floor_ticks0=$(cpu_ticks "$floor_pid")
orvant_ns0=$(cpu_ns "$orvant_pid")
floor_ns0=$(cpu_ns "$floor_pid")
sleep "$cpu_seconds"
orvant_ticks1=$(cpu_ticks "$orvant_pid")
floor_ticks1=$(cpu_ticks "$floor_pid")
orvant_ns1=$(cpu_ns "$orvant_pid")
floor_ns1=$(cpu_ns "$floor_pid")
kill -0 "$orvant_pid" 2>/dev/null || fail "ORVANT ended during the measurement"
kill -0 "$floor_pid" 2>/dev/null || fail "floor ended during the measurement"
stop_app "$orvant_pid"
stop_app "$floor_pid"

hz=$(getconf CLK_TCK)
orvant_cpu=$(((orvant_ticks1 - orvant_ticks0) * 1000 / hz))
floor_cpu=$(((floor_ticks1 - floor_ticks0) * 1000 / hz))
orvant_cpu_fine=$(((orvant_ns1 - orvant_ns0) / 1000000))
floor_cpu_fine=$(((floor_ns1 - floor_ns0) / 1000000))

row() { # metric orvant floor limit (empty: no limit)
    awk -v m="$1" -v o="$2" -v f="$3" -v l="$4" 'BEGIN {
        ratio = (f > 0) ? sprintf("%.2f", o / f) : "n/a"
        if (l == "") { verdict = "(info)"; limit = "-" }
        else { limit = "<= " l "x"; verdict = (f > 0 && o / f <= l) ? "PASS" : "OVER" }
        printf "%-28s %10s %10s %7s %8s  %s\n", m, o, f, ratio, limit, verdict
        exit (verdict == "OVER") ? 1 : 0
    }'
}

echo
printf '%-28s %10s %10s %7s %8s  %s\n' metric ORVANT floor ratio limit verdict
over=0
row "start-up to window (ms)" "$orvant_startup" "$floor_startup" "$limit_startup" || over=1
row "resident memory (kB)" "$orvant_rss" "$floor_rss" "$limit_rss" || over=1
row "CPU over ${cpu_seconds} s idle (ms)" "$orvant_cpu" "$floor_cpu" "$limit_cpu" || over=1
# The same time to the nanosecond: at 60 s a clock tick is a tenth of the floor's figure.
row "  same, from schedstat (ms)" "$orvant_cpu_fine" "$floor_cpu_fine" "$limit_cpu" || over=1
if ((over)); then
    echo "measure-floor: ORVANT misses a limit" >&2
    exit 1
fi

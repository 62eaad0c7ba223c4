#!/usr/bin/env bash
# Holds ORVANT against orvant_floor, a bare Qt Widgets program of the same shape (a main window
# and nine small always-on-top windows of ORVANT's sizes, 21 labels following the clock every
# second, fixed-size labels in ORVANT's fonts), side by side on a private X server: start-up
# until all windows are mapped, resident memory, CPU time over a quiet minute, wake-ups per
# second, bytes written to the X server, instructions over a quiet minute (callgrind) and
# how late the new second is shown; and ORVANT's first start (an empty data folder, the world
# from the zone database) against its normal start. Builds nothing; run it on a release build.
#
#   scripts/measure-floor.sh [ORVANT_BINARY [FLOOR_BINARY]]
#
# ORVANT gets a data folder whose layout shows all nine clock windows with seconds. While
# ORVANT maps its main window only, it is held against the floor's main window only, and the
# output says so. STARTUP_RUNS, RUNS (CPU and memory runs), RSS_AFTER, CPU_SECONDS and
# IDLE_SECONDS (instructions counted over a quiet stretch, 0 leaves them out) shorten or lengthen the measurement. Exits 1 when ORVANT does not tick, when a measurement fails, or when
# ORVANT misses one of its limits.
set -euo pipefail

orvant_bin=${1:-build/release/src/app/orvant}
floor_bin=${2:-build/release/bench/floor/orvant_floor}
startup_runs=${STARTUP_RUNS:-7}
runs=${RUNS:-3}
rss_after=${RSS_AFTER:-10}
cpu_seconds=${CPU_SECONDS:-60}
idle_seconds=${IDLE_SECONDS:-60}

# ORVANT may use this many times what the floor uses.
limit_cpu=0.35
limit_rss=1.0
limit_startup=0.9
limit_instructions=0.2
# Wake-ups of ORVANT's main thread per second, whatever the floor does.
limit_wakeups=3
# A first start may take this many times ORVANT's normal start.
limit_first_start=1.5
# The shown second may change this much after the second begins.
limit_lag_ms=30

fail() {
    echo "measure-floor: $*" >&2
    if [[ -s ${work:-}/apps.log ]]; then
        echo "last lines the programs wrote:" >&2
        tail -n 5 "$work/apps.log" >&2
    fi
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

# A display number of its own, far above the ones people and test harnesses take: a number
# whose lock or socket exists is skipped, and so is one whose server does not come up. Only the
# server that really holds the number writes it to the descriptor. -noreset: a server that
# starts afresh when its last client goes refuses a program that connects in that moment.
display=
for n in $(seq 170 260); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    : >"$work/display"
    Xvfb ":$n" -displayfd 3 -nolisten tcp -noreset -screen 0 1600x1024x24 3>"$work/display" >/dev/null \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [[ -s $work/display ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        display=:$(head -n1 "$work/display")
        break
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
[[ -n $display ]] || fail "no free display for Xvfb: $(cat "$work/xvfb.log")"
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The data folder: seconds everywhere, the main window and all nine clock windows.
data="$work/data"
bash "$(dirname "$0")/floor-data.sh" "$data" || fail "could not write the data folder"
"$orvant_bin" --data-dir "$data" --print >"$work/print.txt" 2>&1 ||
    fail "ORVANT does not read the configuration: $(cat "$work/print.txt")"

orvant_cmd=("$orvant_bin" --data-dir "$data")
floor_cmd=("$floor_bin" --shift 700) # beside ORVANT's windows, not over them

now_ms() { echo $(($(date +%s%N) / 1000000)); }

visible_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

# Waits until the process has mapped this many windows. Polls itself: xdotool's --sync checks
# only every half second, which would swamp the difference being measured.
wait_windows() {
    local name=$1 pid=$2 count=$3 seconds=${4:-30}
    local deadline=$(($(now_ms) + seconds * 1000))
    until (($(visible_windows "$pid") >= count)); do
        kill -0 "$pid" 2>/dev/null || fail "$name ended before its windows were shown"
        (($(now_ms) < deadline)) || fail "$name did not map $count windows in $seconds s"
        sleep 0.005
    done
}

launch() { # sets launched_pid
    "$@" >>"$work/apps.log" 2>&1 &
    launched_pid=$!
    app_pids+=("$launched_pid")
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

# How many windows ORVANT maps with this layout: all ten once the clock windows exist.
launch "${orvant_cmd[@]}"
wait_windows ORVANT "$launched_pid" 1
sleep 2
orvant_windows=$(visible_windows "$launched_pid")
stop_app "$launched_pid"
if ((orvant_windows >= 10)); then
    windows=10
    comparison="ORVANT's main window and nine clocks against the floor's ten windows"
elif ((orvant_windows == 1)); then
    windows=1
    floor_cmd+=(--main-only)
    comparison="ORVANT maps its main window only (no clock windows yet): held against the floor's main window only (--main-only)"
else
    fail "ORVANT mapped $orvant_windows windows; expected its main window alone or all ten"
fi

# Sets startup_ms to the milliseconds from launch until all windows are mapped. Runs in this
# shell, not in a command substitution, so that the exit trap knows the process.
startup_once() {
    local name=$1 start
    shift
    start=$(now_ms)
    launch "$@"
    wait_windows "$name" "$launched_pid" "$windows"
    startup_ms=$(($(now_ms) - start))
    stop_app "$launched_pid"
}

# "median min max" of the numbers on standard input.
stats() {
    sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        print m, v[1], v[NR] }'
}

vm_rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Nanoseconds on the CPU, all threads: utime + stime would count only whole clock ticks.
cpu_ns() {
    local total=0 t ns
    for t in /proc/"$1"/task/*; do
        read -r ns _ <"$t/schedstat" 2>/dev/null || continue
        total=$((total + ns))
    done
    echo "$total"
}

# Context switches of the main thread: each is a wake-up of the event loop.
wakeups() { awk '/ctxt_switches/ { s += $2 } END { print s }' "/proc/$1/task/$1/status"; }

# Bytes the process has written: idle, all of them go to the X server.
written() { awk '/^wchar:/ { print $2 }' "/proc/$1/io"; }

echo "display $DISPLAY; $comparison"
echo "start-up runs $startup_runs; $runs runs of memory after ${rss_after} s and CPU over ${cpu_seconds} s"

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
echo "start-up ms, ORVANT: ${orvant_starts[*]}; floor: ${floor_starts[*]}"

# Both at once in each run, so that they share whatever else the machine is doing.
orvant_rss=() floor_rss=() orvant_cpu=() floor_cpu=() orvant_wake=() floor_wake=()
orvant_x=() floor_x=()
ticked=0
for run in $(seq "$runs"); do
    launch "${orvant_cmd[@]}"
    orvant_pid=$launched_pid
    wait_windows ORVANT "$orvant_pid" "$windows"
    if ((!ticked)); then
        # ORVANT must really tick: with seconds in every row, two pictures of its main window
        # taken two seconds apart differ. A program stopped at a question would not change.
        # Taken before the floor starts, so that nothing covers the window.
        orvant_window=$(xdotool search --onlyvisible --pid "$orvant_pid" --name '^ORVANT$' | head -n1)
        [[ -n $orvant_window ]] || fail "no window named ORVANT"
        import -window "$orvant_window" "$work/tick0.png"
        sleep 2
        import -window "$orvant_window" "$work/tick1.png"
        changed=$(compare -metric AE "$work/tick0.png" "$work/tick1.png" null: 2>&1 || true)
        [[ $changed =~ ^[0-9]+$ ]] || fail "could not compare two pictures of ORVANT's window: $changed"
        ((changed > 0)) || fail "ORVANT's window did not change in two seconds: it does not tick"
        echo "ORVANT ticks: $changed pixels changed in two seconds"
        ticked=1
    fi
    launch "${floor_cmd[@]}"
    floor_pid=$launched_pid
    launched=$(now_ms)
    wait_windows floor "$floor_pid" "$windows"
    sleep "$(awk -v a="$rss_after" -v spent="$(($(now_ms) - launched))" \
        'BEGIN { s = a - spent / 1000; print (s > 0) ? s : 0 }')"
    orvant_rss+=("$(vm_rss_kb "$orvant_pid")")
    floor_rss+=("$(vm_rss_kb "$floor_pid")")
    if ((run == 1)); then
        cp "/proc/$orvant_pid/smaps_rollup" "$work/orvant.smaps_rollup" 2>/dev/null || true
    fi

    o_ns0=$(cpu_ns "$orvant_pid") f_ns0=$(cpu_ns "$floor_pid")
    o_w0=$(wakeups "$orvant_pid") f_w0=$(wakeups "$floor_pid")
    o_x0=$(written "$orvant_pid") f_x0=$(written "$floor_pid")
    sleep "$cpu_seconds"
    o_ns1=$(cpu_ns "$orvant_pid") f_ns1=$(cpu_ns "$floor_pid")
    o_w1=$(wakeups "$orvant_pid") f_w1=$(wakeups "$floor_pid")
    o_x1=$(written "$orvant_pid") f_x1=$(written "$floor_pid")
    kill -0 "$orvant_pid" 2>/dev/null || fail "ORVANT ended during the measurement"
    kill -0 "$floor_pid" 2>/dev/null || fail "floor ended during the measurement"
    orvant_cpu+=($(((o_ns1 - o_ns0) / 1000000)))
    floor_cpu+=($(((f_ns1 - f_ns0) / 1000000)))
    orvant_wake+=("$(awk -v d=$((o_w1 - o_w0)) -v s="$cpu_seconds" 'BEGIN { printf "%.1f", d / s }')")
    floor_wake+=("$(awk -v d=$((f_w1 - f_w0)) -v s="$cpu_seconds" 'BEGIN { printf "%.1f", d / s }')")
    orvant_x+=($(((o_x1 - o_x0) / cpu_seconds)))
    floor_x+=($(((f_x1 - f_x0) / cpu_seconds)))
    echo "run $run: RSS kB ${orvant_rss[-1]} / ${floor_rss[-1]}; CPU ms ${orvant_cpu[-1]} / ${floor_cpu[-1]}; wake-ups/s ${orvant_wake[-1]} / ${floor_wake[-1]}; written B/s ${orvant_x[-1]} / ${floor_x[-1]}"

    if ((run == runs)); then
        # How late each new second reaches the X server: the first request the main thread
        # writes after a second began, over ten seconds (strace slows it a little; both alike).
        for who in orvant floor; do
            pid_var=${who}_pid
            lag_file="$work/$who.lag"
            : >"$lag_file"
            if command -v strace >/dev/null; then
                timeout 10 strace -q -tt -e trace=writev,sendmsg,write -p "${!pid_var}" \
                    -o "$work/$who.strace" 2>/dev/null || true
                awk '{ split($1, t, "."); if (t[1] != last) { last = t[1]; if (n++) print substr(t[2], 1, 3) + 0 } }' \
                    "$work/$who.strace" >"$lag_file" || true
            fi
        done
    fi
    stop_app "$orvant_pid"
    stop_app "$floor_pid"
done

# Instructions over a quiet stretch, counted by callgrind, which the machine's load does not
# move: both programs under callgrind at once, counting switched on a minute and a few seconds
# after all windows are mapped, when every second has been shown once. Sets orvant_instructions and floor_instructions to
# millions a minute.
orvant_instructions= floor_instructions=
count_instructions() {
    local who pid_var cg_pids=() tag
    for who in orvant floor; do
        local -n cmd="${who}_cmd"
        launch valgrind --tool=callgrind --instr-atstart=no \
            --callgrind-out-file="$work/$who.callgrind" "${cmd[@]}"
        cg_pids+=("$launched_pid")
        wait_windows "$who under callgrind" "$launched_pid" "$windows" 300
    done
    sleep 65
    for pid_var in "${cg_pids[@]}"; do
        callgrind_control -i on "$pid_var" >/dev/null 2>&1
    done
    sleep "$idle_seconds"
    for pid_var in "${cg_pids[@]}"; do
        callgrind_control -d idle "$pid_var" >/dev/null 2>&1
    done
    for who in orvant floor; do
        # The dump of "idle" holds what was counted since counting began.
        local total
        total=$(awk '/^totals:/ { t = $2 } END { print t }' "$work/$who.callgrind.1" 2>/dev/null ||
            true)
        [[ $total =~ ^[0-9]+$ ]] || fail "callgrind counted nothing for $who"
        printf -v "${who}_instructions" '%s' \
            "$(awk -v t="$total" -v s="$idle_seconds" 'BEGIN { printf "%.1f", t / s * 60 / 1e6 }')"
    done
    for pid_var in "${cg_pids[@]}"; do
        stop_app "$pid_var"
    done
}
if ((idle_seconds > 0)); then
    if command -v valgrind >/dev/null && command -v callgrind_control >/dev/null; then
        count_instructions
        echo "instructions a minute (millions): ORVANT $orvant_instructions; floor $floor_instructions"
    else
        echo "instructions: not counted (needs valgrind)"
    fi
fi

# A first start: an empty data folder, each time anew, until all windows are mapped; then the
# normal start of the folder it left (its files are written at once), taken in turn with it.
first_starts=() normal_starts=()
for n in $(seq "$startup_runs"); do
    fresh="$work/first$n"
    mkdir "$fresh"
    startup_once "first start" "$orvant_bin" --data-dir "$fresh"
    first_starts+=("$startup_ms")
    startup_once "normal start" "$orvant_bin" --data-dir "$fresh"
    normal_starts+=("$startup_ms")
    rm -rf "$fresh"
done
echo "first start ms: ${first_starts[*]}; normal start of the same folder: ${normal_starts[*]}"

# metric "o_median o_min o_max" "f_median f_min f_max" limit (empty: no limit) [absolute: the
# limit is on ORVANT's own median, not on the ratio]
row() {
    awk -v m="$1" -v o="$2" -v f="$3" -v l="$4" -v absolute="${5:-}" 'BEGIN {
        split(o, a, " "); split(f, b, " ")
        ratio = (b[1] > 0) ? sprintf("%.2f", a[1] / b[1]) : "n/a"
        if (l == "") { verdict = "(info)"; limit = "-" }
        else if (absolute != "") { limit = "<= " l; verdict = (a[1] <= l) ? "PASS" : "OVER" }
        else { limit = "<= " l "x"; verdict = (b[1] > 0 && a[1] / b[1] <= l) ? "PASS" : "OVER" }
        printf "%-26s %9s %-17s %9s %-17s %6s %8s  %s\n", m, a[1], "(" a[2] "-" a[3] ")", \
            b[1], "(" b[2] "-" b[3] ")", ratio, limit, verdict
        exit (verdict == "OVER") ? 1 : 0
    }'
}

echo
echo "$comparison"
echo "medians (min-max); start-up over $startup_runs interleaved runs, the rest over $runs runs side by side"
printf '%-26s %9s %-17s %9s %-17s %6s %8s  %s\n' metric ORVANT "" floor "" ratio limit verdict
over=0
row "start-up, windows mapped ms" "$(printf '%s\n' "${orvant_starts[@]}" | stats)" \
    "$(printf '%s\n' "${floor_starts[@]}" | stats)" "$limit_startup" || over=1
row "resident memory kB" "$(printf '%s\n' "${orvant_rss[@]}" | stats)" \
    "$(printf '%s\n' "${floor_rss[@]}" | stats)" "$limit_rss" || over=1
row "CPU over ${cpu_seconds} s quiet ms" "$(printf '%s\n' "${orvant_cpu[@]}" | stats)" \
    "$(printf '%s\n' "${floor_cpu[@]}" | stats)" "$limit_cpu" || over=1
row "main-thread wake-ups/s" "$(printf '%s\n' "${orvant_wake[@]}" | stats)" \
    "$(printf '%s\n' "${floor_wake[@]}" | stats)" "$limit_wakeups" absolute || over=1
row "written to X, bytes/s" "$(printf '%s\n' "${orvant_x[@]}" | stats)" \
    "$(printf '%s\n' "${floor_x[@]}" | stats)" "" || true
if [[ -n $orvant_instructions ]]; then
    row "instructions/min, millions" "$orvant_instructions $orvant_instructions $orvant_instructions" \
        "$floor_instructions $floor_instructions $floor_instructions" "$limit_instructions" || over=1
fi
if [[ -s $work/orvant.lag && -s $work/floor.lag ]]; then
    row "new second shown after ms" "$(stats <"$work/orvant.lag")" "$(stats <"$work/floor.lag")" "" || true
    orvant_lag_max=$(stats <"$work/orvant.lag" | awk '{ print $3 }')
    if ((orvant_lag_max > limit_lag_ms)); then
        echo "measure-floor: ORVANT showed a new second ${orvant_lag_max} ms after it began (limit ${limit_lag_ms} ms)" >&2
        over=1
    fi
else
    echo "new second shown after: not measured (needs strace)"
fi
echo "ORVANT's first start against its normal start of the same folder:"
row "first start, mapped ms" "$(printf '%s\n' "${first_starts[@]}" | stats)" \
    "$(printf '%s\n' "${normal_starts[@]}" | stats)" "$limit_first_start" || over=1
if [[ -s $work/orvant.smaps_rollup ]]; then
    echo
    echo "ORVANT's memory after ${rss_after} s (smaps_rollup):"
    grep -E '^(Rss|Pss|Shared_Clean|Private_Clean|Private_Dirty|Anonymous):' "$work/orvant.smaps_rollup"
fi
if ((over)); then
    echo "measure-floor: ORVANT misses a limit" >&2
    exit 1
fi

# shellcheck shell=bash
# Sourced by scripts/smoke and scripts/pictures: runs the real program in front of the stand-in broker, on a display of
# its own, and works it by mouse and keyboard.
#
# Nothing here sleeps for the program. It takes input events in order and opens its pop-ups at once, so the only things
# to wait for are a server's answers, and the request that follows each of them shows in the stand-in's log.

preset=${ZUNO_PRESET:-release}
scripts/build "$preset" zuno zuno-standin

password=demo1234
patience=120 # seconds, for each wait
scratch=$(mktemp -d)
terminal=

clean_up() {
    local status=$? process
    if ((status != 0)); then
        tail -n 40 "$scratch"/*.log >&2 || true
    fi
    for process in $(jobs -pr | tac); do
        kill "$process" 2>/dev/null || continue
        timeout 10 tail --pid="$process" -s 0.05 -f /dev/null || kill -KILL "$process" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap clean_up EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "$0: $*" >&2
    exit 1
}

is_running() { kill -0 "$1" 2>/dev/null; }

# await WHAT COMMAND...    Waits until the command succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited $patience s in vain for $what"
        [[ -z $terminal ]] || is_running "$terminal" || fail "the program ended before $what"
        sleep 0.05
    done
}

# has_received CODE [TIMES]    Whether the stand-in has had such a request, or so many.
has_received() { (($(grep -cE -- "^$1( |\$)" "$scratch/standin.log") >= ${2:-1})); }

input() { timeout "$patience" xdotool "$@"; }
# Qt takes a key that comes again within 10 ms for one that is held down.
press() { input key --delay 60 "$@"; }
enter() { input type --delay 60 "$1"; }
click() { input mousemove --window "$window" "$1" "$2" click 1; }

find_window() { window=$(input search --onlyvisible --class '^zuno$'); }

# start [STAND-IN OPTION...]
start() {
    # Without -r, a key whose release is held up on a busy machine would repeat.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -r 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    "build/$preset/zuno-standin" --write-config "$scratch/zuno.conf" --log "$@" >"$scratch/standin.log" 2>&1 &
    await "the display" grep -qs . "$scratch/display"
    await "the stand-in" test -f "$scratch/zuno.conf"

    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    # The caller's desktop has no say in scale, style or input method.
    env -i DISPLAY="$DISPLAY" HOME="$scratch" XDG_RUNTIME_DIR="$scratch" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
        "build/$preset/zuno" --config "$scratch/zuno.conf" --data-dir "$scratch/data" >"$scratch/zuno.log" 2>&1 &
    terminal=$!

    await "the window" find_window
    input windowfocus --sync "$window"
    # The links are asked for when the broker's settings are in, which frees the login form.
    await "the login form" has_received -39
}

log_in() {
    enter TRADER
    press Tab
    enter "$password"
    press Return
    await "the market watch" has_received 206
    press Return # "Password will expire in..."
}

# fill_buy_ticket QUANTITY PRICE    For the first row, which is ALPHA.
fill_buy_ticket() {
    click 990 425    # the middle of the row's buy/sell button
    press Tab Return # Buy
    press ctrl+a
    enter "$1"
    # Until the price box has been typed in, the first quote may still fill it.
    press Tab 0 ctrl+a
    enter "$2"
}

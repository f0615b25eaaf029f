# Sourced by the scripts that run the program on a virtual X display: a work
# folder and the background processes, both gone when the script ends, and
# the display itself.
#   work          the work folder
#   background    runs a command in the background, ended with the script
#   start_xvfb WxH   starts Xvfb and exports its DISPLAY once a client
#                    (xdpyinfo, of x11-utils) is answered there; false when
#                    it fails, its log being in $work/xvfb.log
#   wait_until CMD   polls CMD until it succeeds, 60 s at most

work=$(mktemp -d)
background_pids=()
end_background() {
    for p in "${background_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap end_background EXIT

background() {
    "$@" &
    background_pids+=($!)
}

# Polls until "$@" succeeds, for at most 60 s: false when it never does.
# A guard against a hang only; the wait ends as soon as the state is there.
wait_until() {
    local end=$((SECONDS + 60))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

start_xvfb() {
    # -displayfd: Xvfb picks a free display and writes its number, then a
    # line feed, once it listens. The display is used only once a client
    # has been answered on it.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "$1x24" 3>"$work/display" 2>"$work/xvfb.log" &
    local xvfb=$!
    background_pids+=($xvfb)
    display_written() { [ "$(wc -l <"$work/display")" -ge 1 ] || ! kill -0 "$xvfb" 2>/dev/null; }
    wait_until display_written || { echo "no display from Xvfb after 60 s" >>"$work/xvfb.log"; return 1; }
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb ended" >>"$work/xvfb.log"; return 1; }
    export DISPLAY=":$(head -1 "$work/display")"
    display_answers() { xdpyinfo >/dev/null 2>&1; }
    wait_until display_answers || { echo "display $DISPLAY answered no client after 60 s" >>"$work/xvfb.log"; return 1; }
}

# Sourced by the scripts that run the program on a virtual X display: a work
# folder and the background processes, both gone when the script ends, and
# the display itself.
#   work          the work folder
#   background    runs a command in the background, ended with the script
#   start_xvfb WxH   starts Xvfb and exports its DISPLAY; false when it fails,
#                    its log being in $work/xvfb.log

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

start_xvfb() {
    # -displayfd: Xvfb picks a free display and says which once it is ready.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "$1x24" 3>"$work/display" 2>"$work/xvfb.log" &
    background_pids+=($!)
    # Checked every tenth of a second; a minute is a hang.
    for _ in $(seq 600); do
        [ -s "$work/display" ] && break
        kill -0 "${background_pids[-1]}" 2>/dev/null || return 1
        sleep 0.1
    done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(cat "$work/display")"
}

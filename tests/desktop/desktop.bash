# A private X desktop for the program (Xvfb with openbox), the program run on it, and the
# means to read what a user sees (xwininfo, xprop) and to act as a user does (xdotool).
# Shared by tests/desktop/run-desktop-tests and scripts/screenshots; sourced, not run.
#
# The caller sets WORK (an empty private directory), PROGRAM (the program file) and SCALE (the
# Qt scale factor the program runs at, 1 unless set), then calls start_desktop WIDTH HEIGHT and,
# on every way out, stop_desktop. Window ids are decimal, as xdotool prints them.
#
# The session the program starts in, chosen by two variables the caller may set before each
# start_program:
#   BUS=session      (default) the program runs under dbus-run-session, with a session bus as a
#                    desktop session has; BUS=none: no session bus at all (a bare X session, ssh -X);
#                    BUS=caller: the session bus the caller itself runs in, for a caller that reads
#                    the program over it (the accessibility suite).
#   RUNTIME=private  (default) XDG_RUNTIME_DIR names a private folder, as a desktop session's
#                    does; RUNTIME=none: XDG_RUNTIME_DIR is not set.
#   WRAPPER=(...)    an optional command the program runs under, such as strace.
#
# start_wayland puts a Wayland session on that desktop: weston draws into a window of the X
# desktop, so xdotool's keys and clicks reach it and, through it, its clients; wayland_session
# then starts the program as a Wayland session does.
# shellcheck shell=bash disable=SC2016,SC2034  # commands in single quotes for poll; results read by the caller

DESKTOP_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SCALE=${SCALE:-1}
BUS=${BUS:-session}
RUNTIME=${RUNTIME:-private}
WRAPPER=()
XVFB_PID=
WM_PID=
PROGRAM_PID=
WAYLAND_NAME=orvane-wayland

# Tool and the Debian package that brings it.
check_desktop_tools() {
    local pair missing=0
    for pair in Xvfb:xvfb openbox:openbox xdotool:xdotool xwininfo:x11-utils xprop:x11-utils xev:x11-utils \
        xclip:xclip import:imagemagick strace:strace dbus-run-session:dbus-bin \
        setxkbmap:x11-xkb-utils; do
        if ! command -v "${pair%%:*}" >/dev/null; then
            echo "missing tool ${pair%%:*} (Debian package ${pair#*:})" >&2
            missing=1
        fi
    done
    return $missing
}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# holds TRIES COMMAND...: COMMAND succeeds every time it is tried, TRIES times 50 ms apart.
holds() {
    local tries=$1
    shift
    while ((tries-- > 0)); do
        "$@" || return 1
        sleep 0.05
    done
}

# stop_pid PID: everything started here is stopped by its own process id.
stop_pid() {
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 40); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null
}

# stop_program PID: the program, and first, deepest first, the processes below it (strace's
# tracee: strace stopped on its own would leave it running; dbus-run-session's bus and program).
stop_program() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        stop_program "$child"
    done
    stop_pid "$1"
}

stop_desktop() {
    [[ -s $WORK/program.pid ]] && stop_program "$(cat "$WORK/program.pid")"
    stop_wayland
    stop_pid "$WM_PID"
    stop_pid "$XVFB_PID"
}

# ---------------------------------------------------------------------------------------------
# The desktop.

# start_desktop WIDTH HEIGHT: Xvfb on a free display (it writes the display's number once it
# accepts connections), then openbox; sets DISPLAY.
start_desktop() {
    # The redirection below happens in the background child, so a number left from an earlier
    # desktop could be read before Xvfb truncates the file: empty it here first.
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp -noreset \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! poll 20 grep -qx '[0-9][0-9]*' "$WORK/display"; then
        echo "Xvfb did not start:" >&2
        cat "$WORK/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$WORK/display")"
    export DISPLAY

    # openbox with a configuration of its own, so the frame, the title-bar buttons and the
    # Alt+F4 binding do not depend on the machine's defaults. The title bar shows minimise and
    # close only (openbox would show a maximise button even on a window that cannot be maximised),
    # so that the buttons are found by their place: close last, minimise before it. Alt+Tab
    # cycles the windows as on most desktops.
    cat >"$WORK/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIC</titleLayout><keepBorder>no</keepBorder></theme>
  <desktops><number>1</number></desktops>
  <applications>
    <application class="Weston Compositor"><decor>no</decor>
      <position force="yes"><x>0</x><y>0</y></position></application>
  </applications>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-Tab"><action name="NextWindow"/></keybind>
  </keyboard>
  <mouse>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Iconify">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Click"><action name="Iconify"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
EOF
    openbox --sm-disable --config-file "$WORK/openbox.xml" >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    if ! poll 20 wm_ready; then
        echo "openbox did not start:" >&2
        cat "$WORK/openbox.log" >&2
        return 1
    fi

    [[ -d $WORK/runtime ]] || mkdir -m 700 "$WORK/runtime"
    # The program runs in the environment of a plain X session, where Qt picks the X11 platform
    # itself.
    PROGRAM_ENV=(
        env -u QT_QPA_PLATFORM -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI
        -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP -u WAYLAND_DISPLAY
        -u XDG_SESSION_TYPE
        # Session management would have libSM write ~/.ICEauthority: the session's doing, not ours.
        -u SESSION_MANAGER
        # The session bus and the runtime folder are the session's, which BUS and RUNTIME choose.
        -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR
        "DISPLAY=$DISPLAY" "QT_SCALE_FACTOR=$SCALE"
        "LSAN_OPTIONS=suppressions=$DESKTOP_LIB_DIR/../lsan.supp:print_suppressions=0"
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    )
}

wm_ready() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }

# ---------------------------------------------------------------------------------------------
# A Wayland session. What the compositor knows is read with weston-debug: its scene graph (the
# windows, top first, with where they stand) and its protocol stream (which surface holds the
# keyboard, whether a menu is drawn).

# start_wayland: weston, its output covering the X desktop but for its last column, with the
# session's runtime directory; its protocol stream is kept in $WORK/proto.log.
start_wayland() {
    # A configuration of its own, so the desktop does not depend on the machine's weston.ini.
    printf '[core]\nidle-time=0\n[shell]\nlocking=false\n' >"$WORK/weston.ini"
    local width height
    read -r width height < <(xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')
    XDG_RUNTIME_DIR="$WORK/runtime" weston --backend=x11-backend.so --width=$((width - 1)) --height="$height" \
        --socket="$WAYLAND_NAME" --config="$WORK/weston.ini" --debug --log="$WORK/weston.log" >/dev/null 2>&1 &
    echo $! >"$WORK/weston.pid"
    if ! poll 30 weston_ready; then
        echo "weston did not start:" >&2
        cat "$WORK/weston.log" >&2
        return 1
    fi
    XDG_RUNTIME_DIR="$WORK/runtime" WAYLAND_DISPLAY="$WAYLAND_NAME" \
        weston-debug -o "$WORK/proto.log" proto >/dev/null 2>&1 &
    echo $! >"$WORK/weston-debug.pid"
    poll 10 eval '[[ -s $WORK/proto.log ]]' || echo "weston-debug recorded no protocol" >&2
    # weston follows the pointer by its motions from where it entered the window, so the pointer
    # enters from the free column at the right.
    xdotool mousemove $((width - 1)) 300 sleep 0.1 mousemove 200 300
    poll 10 grep -q 'ev wl_pointer@[0-9]*\.\(enter\|motion\)(.*, 200\.000000, 300\.000000)' "$WORK/proto.log" ||
        echo "weston did not follow the pointer" >&2
}

# weston_ready: its socket is there and its output's window is mapped on the X desktop.
weston_ready() {
    [[ -S $WORK/runtime/$WAYLAND_NAME ]] || return 1
    local id
    id=$(xdotool search --onlyvisible --classname '^weston' 2>/dev/null | head -n 1)
    [[ -n $id ]] && geometry "$id" && [[ $MAPPED == IsViewable && $X == 0 && $Y == 0 ]] || return 1
    echo "$id" >"$WORK/weston.window"
}

stop_wayland() {
    local file
    for file in "$WORK/weston-debug.pid" "$WORK/weston.pid"; do
        [[ -s $file ]] && stop_pid "$(cat "$file")"
        rm -f "$file"
    done
    rm -f "$WORK/weston.window"
}

# wayland_session: from here on the program starts as a Wayland session starts it, the X display
# still there as Xwayland leaves it: Qt picks the platform itself.
wayland_session() {
    PROGRAM_ENV+=("WAYLAND_DISPLAY=$WAYLAND_NAME" XDG_SESSION_TYPE=wayland)
}

# wayland_views: the program's mapped surfaces (the session's only windows and menus: weston's own
# panel and background have other roles) as the compositor stacks them, top first, one a
# line: role (xdg_toplevel or xdg_popup), surface id, the outer left, top, right and bottom
# (decorations included), the same of the opaque part (the window's own area, menu bar and
# client), then the title.
wayland_views() {
    XDG_RUNTIME_DIR="$WORK/runtime" WAYLAND_DISPLAY="$WAYLAND_NAME" timeout 10 weston-debug scene-graph 2>/dev/null |
        awk '
            function flush() {
                if (view != "") print role, id, outer, (opaque == "" ? outer : opaque), title
                view = ""
            }
            function corners(text) { gsub(/->/, " ", text); gsub(/[^0-9-]+/, " ", text); sub(/^ +/, "", text); sub(/ +$/, "", text); return text }
            /^\tView [0-9]+ / {
                flush()
                if ($0 !~ /role xdg_(toplevel|popup),/) next
                view = $0
                match(view, /role xdg_[a-z]+/); role = substr(view, RSTART + 5, RLENGTH - 5)
                match(view, /surface ID [0-9]+/); id = substr(view, RSTART + 11, RLENGTH - 11)
                title = ""
                if (match(view, /top-level window \047.*\047 of /)) title = substr(view, RSTART + 18, RLENGTH - 23)
                outer = opaque = ""
                next
            }
            view != "" && /^\t\tposition:/ { outer = corners($0) }
            view != "" && /^\t\t\[opaque:/ { opaque = corners($0) }
            /^Layer / { flush() }
            END { flush() }'
}

# wayland_windows: the program's windows of wayland_views, without the role.
wayland_windows() { wayland_views | awk '$1 == "xdg_toplevel" { sub(/^[^ ]+ /, ""); print }'; }

# wayland_window TITLE: sets WID WL WT WR WB (outer) and AL AT AR AB (opaque) for the mapped
# window titled TITLE.
wayland_window() {
    local line
    line=$(wayland_windows | awk -v t="$1" '{ s = $0; for (i = 1; i <= 9; i++) sub(/^[^ ]+ /, "", s); if (s == t) { print; exit } }')
    [[ -n $line ]] || return 1
    read -r WID WL WT WR WB AL AT AR AB _ <<<"$line"
}

# wayland_popup: sets PL PT PR PB for the program's open menu.
wayland_popup() {
    local line
    line=$(wayland_views | awk '$1 == "xdg_popup" { print; exit }')
    [[ -n $line ]] || return 1
    read -r _ _ PL PT PR PB _ <<<"$line"
}

# wayland_popup_drawn: the program's latest menu has its picture on screen, so it takes clicks
# (the compositor lists it a moment before).
wayland_popup_drawn() {
    tail -n +"$PROTO_MARK" "$WORK/proto.log" | awk '
        function object(text, kind) { match(text, kind "@[0-9]+"); return substr(text, RSTART, RLENGTH) }
        / rq xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
            surface[object(substr($0, index($0, "new id")), "xdg_surface")] = object(substr($0, index($0, ", ")), "wl_surface")
        }
        / rq xdg_surface@[0-9]+\.get_popup\(/ { popup = surface[object($0, "xdg_surface")]; attached = drawn = 0 }
        popup != "" && index($0, " rq " popup ".attach(wl_buffer@") { attached = 1 }
        popup != "" && attached && index($0, " rq " popup ".commit(") { drawn = 1 }
        END { exit !drawn }'
}

# wayland_top: the title of the program's topmost window.
wayland_top() { wayland_windows | head -n 1 | cut -d' ' -f10-; }

# wayland_focus: the title of the window that holds the program's keyboard focus, by the last
# wl_keyboard enter or leave the compositor sent since the program started.
wayland_focus() {
    local surface
    surface=$(tail -n +"$PROTO_MARK" "$WORK/proto.log" |
        sed -n 's/.* ev wl_keyboard@[0-9]*\.\(enter\|leave\)([0-9]*, wl_surface@\([0-9]*\).*/\1 \2/p' | tail -n 1)
    [[ $surface == enter* ]] || return 0
    wayland_windows | awk -v id="${surface#enter }" '$1 == id' | cut -d' ' -f10-
}

# ---------------------------------------------------------------------------------------------
# The program.

# program_command: sets PROGRAM_COMMAND, the command that starts the program (its arguments
# follow) in the session BUS and RUNTIME choose, under WRAPPER. LEAKS=0 turns leak checks off.
program_command() {
    PROGRAM_COMMAND=("${PROGRAM_ENV[@]}" "ASAN_OPTIONS=detect_leaks=${LEAKS:-1}")
    case $RUNTIME in
    private) PROGRAM_COMMAND+=("XDG_RUNTIME_DIR=$WORK/runtime") ;;
    none) ;;
    *) echo "RUNTIME=$RUNTIME: neither private nor none" >&2; return 1 ;;
    esac
    case $BUS in
    # The bus's own messages go to $WORK/bus.log, the program's output to $WORK/program.log.
    session) PROGRAM_COMMAND+=(dbus-run-session -- bash -c 'exec "$@" >"$0" 2>&1' "$WORK/program.log") ;;
    none) ;;
    caller) PROGRAM_COMMAND+=("DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:?no session bus to share}") ;;
    *) echo "BUS=$BUS: neither session, none nor caller" >&2; return 1 ;;
    esac
    PROGRAM_COMMAND+=("${WRAPPER[@]}" "$PROGRAM")
}

# start_program [ARGS...]: a fresh run of the program, its output kept in $WORK/program.log.
start_program() {
    program_command || return 1
    local output=$WORK/program.log
    [[ $BUS == session ]] && output=$WORK/bus.log
    # A Wayland session's protocol stream is read from the program's start on.
    PROTO_MARK=$(($(cat "$WORK/proto.log" 2>/dev/null | wc -l) + 1))
    "${PROGRAM_COMMAND[@]}" "$@" >"$output" 2>&1 &
    PROGRAM_PID=$!
    echo "$PROGRAM_PID" >"$WORK/program.pid"
}

# wait_exit SECONDS: waits for the program to end and sets EXIT_STATUS.
wait_exit() {
    poll "$1" eval '! kill -0 "$PROGRAM_PID" 2>/dev/null' || return 1
    EXIT_STATUS=0
    wait "$PROGRAM_PID" || EXIT_STATUS=$?
    : >"$WORK/program.pid"
}

program_running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }

# ---------------------------------------------------------------------------------------------
# Reading the desktop.

window_title() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }

# find_window TITLE: the mapped window whose title is exactly TITLE (xdotool's pattern ignores
# case; the title read back does not).
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        if [[ $(window_title "$id") == "$1" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# wait_window TITLE: the id of the window titled TITLE once it is mapped.
wait_window() {
    local deadline=$((SECONDS + 30)) id
    until id=$(find_window "$1"); do
        ((SECONDS < deadline)) || return 1
        program_running || return 1
        sleep 0.05
    done
    echo "$id"
}

# geometry ID: sets X Y (client window on screen), W H (client window size) and MAPPED.
geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    MAPPED=$(awk '/Map State:/ {print $3}' <<<"$info")
}

# frame ID: sets FL FR FT FB from _NET_FRAME_EXTENTS (left, right, top, bottom).
frame() {
    local values
    values=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p')
    [[ -n $values ]] || return 1
    IFS=', ' read -r FL FR FT FB <<<"$values"
}

# outer ID: sets OL OT OW OH, the outer frame's left, top, width and height.
outer() {
    geometry "$1" && frame "$1" || return 1
    OL=$((X - FL))
    OT=$((Y - FT))
    OW=$((W + FL + FR))
    OH=$((H + FT + FB))
}

root_list() {
    local id
    for id in $(xprop -root "$1" | sed -n 's/.*# //p' | tr ',' ' '); do
        printf '%d ' "$id"
    done
}

# The window manager's stacking order, bottom first, and its list of windows.
stacking() { root_list _NET_CLIENT_LIST_STACKING; }
client_list() { root_list _NET_CLIENT_LIST; }

# program_windows_left: the windows a finished program left behind: those the window manager
# holds, but for weston's, and those weston holds.
program_windows_left() {
    local id weston
    weston=$(cat "$WORK/weston.window" 2>/dev/null)
    for id in $(client_list); do
        [[ $id == "$weston" ]] || printf '%s ' "$id"
    done
    [[ -n $weston ]] && wayland_windows | cut -d' ' -f10- | sed 's/.*/"&" /' | tr -d '\n'
}

active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')" 2>/dev/null; }

on_top() {
    local s
    s=$(stacking)
    [[ ${s% } == *"$1" ]]
}
is_active() { [[ $(active_window) == "$1" ]]; }
on_top_and_active() { on_top "$1" && is_active "$1"; }
is_unmapped() { geometry "$1" || return 0; [[ $MAPPED != IsViewable ]]; }

# below A B: A stands lower than B in the stacking order.
below() {
    local id a=-1 b=-1 i=0
    for id in $(stacking); do
        [[ $id == "$1" ]] && a=$i
        [[ $id == "$2" ]] && b=$i
        i=$((i + 1))
    done
    ((a >= 0 && b >= 0 && a < b))
}

describe_stacking() {
    local id names=()
    for id in $(stacking); do names+=("\"$(window_title "$id")\""); done
    echo "stacking (bottom first): ${names[*]}; active: \"$(window_title "$(active_window)")\""
}

# The program's mapped pop-up windows (menus), as decimal ids: the window manager puts every
# other window of the program into a frame, so only pop-ups are children of the root window.
popups() { xdotool search --onlyvisible --maxdepth 1 --classname '^orvane-sampler$' 2>/dev/null; }

no_popup() { [[ -z $(popups) ]]; }

# new_popup IDS: a mapped pop-up that is none of IDS.
new_popup() {
    local id
    for id in $(popups); do
        if [[ " $1 " != *" $id "* ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# ---------------------------------------------------------------------------------------------
# Acting as a person would. Positions inside a window are given as the program lays it out, at
# scale 1.

# menu_bar_height ID CLIENT_HEIGHT: the height of the menu bar above the window's client area.
menu_bar_height() { geometry "$1" && echo $((H - $2 * SCALE)); }

# click_client ID CLIENT_HEIGHT X Y: a left click at X, Y of the window's client area, which
# stands below its menu bar.
click_client() {
    local menu
    menu=$(menu_bar_height "$1" "$2")
    xdotool mousemove --window "$1" $(($3 * SCALE)) $(($4 * SCALE + menu)) click 1
}

# click_title ID: a left click in the middle of the window's title bar.
click_title() {
    outer "$1" || return 1
    xdotool mousemove $((OL + OW / 2)) $((OT + FT / 2)) click 1
}

# title_button ID N: the middle of the Nth square button of the window's title bar, counted from
# the right (1 is close, 2 minimise); sets BX BY.
title_button() {
    outer "$1" || return 1
    # Climb from the client window to openbox's frame, the ancestor that is a child of the root.
    local frame_id=$1 parent root found
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    while parent=$(xwininfo -tree -id "$frame_id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
        [[ -n $parent && $parent != "$root" ]]; do
        frame_id=$parent
    done
    # The title bar's buttons are small square windows inside the title band; openbox keeps the
    # buttons a window does not show as unmapped windows.
    local id size x y
    found=$(xwininfo -id "$frame_id" -tree |
        sed -n 's/^ *\(0x[0-9a-f]*\) .* \([0-9]*\)x\([0-9]*\)+-*[0-9]*+-*[0-9]*  +\(-*[0-9]*\)+\(-*[0-9]*\)$/\1 \2 \3 \4 \5/p' |
        awk -v top="$OT" -v band="$FT" '$2 == $3 && $2 >= 8 && $2 <= 32 && $5 >= top && $5 + $3 <= top + band \
            { print $1, $2, $4, $5 }' |
        while read -r id size x y; do
            [[ $(xwininfo -id "$id" | awk '/Map State:/ {print $3}') == IsViewable ]] &&
                echo "$((x + size / 2)) $((y + size / 2))"
        done | sort -n -r -u | sed -n "$2p")
    [[ -n $found ]] || return 1
    read -r BX BY <<<"$found"
}

# click_at X Y: a left click at a place of the screen, once the pointer has settled there (a
# title-bar button of openbox takes a click only once the pointer has entered it).
click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
}

# click_close_button ID: a left click on the close button at the right end of the title bar.
click_close_button() {
    title_button "$1" 1 || return 1
    click_at "$BX" "$BY"
}

# drag_title ID DX DY: drags the window by its title bar, DX DY pixels.
drag_title() {
    outer "$1" || return 1
    local x=$((OL + 40)) y=$((OT + FT / 2)) step
    # In steps, with the pointer settled first: openbox starts a move only once it has seen the
    # press and a motion past its drag threshold.
    xdotool mousemove "$x" "$y"
    sleep 0.2
    xdotool mousedown 1
    for step in 1 2 3 4; do
        sleep 0.05
        xdotool mousemove $((x + $2 * step / 4)) $((y + $3 * step / 4))
    done
    sleep 0.1
    xdotool mouseup 1
}

# minimised ID: the window manager shows the window minimised (hidden, unmapped).
minimised() {
    [[ $(xprop -id "$1" _NET_WM_STATE 2>/dev/null) == *_NET_WM_STATE_HIDDEN* ]] && is_unmapped "$1"
}

# choose_menu ID MENU ITEM ITEMS: opens the first menu of the window's menu bar with a click,
# moves MENU menus to the right with the arrow key and clicks item ITEM of the ITEMS items of
# that menu.
choose_menu() {
    local window=$1 steps=$2 item=$3 items=$4 popup='' seen=''
    xdotool mousemove --window "$window" $((12 * SCALE)) $((8 * SCALE)) click 1
    poll 5 eval 'popup=$(new_popup "")' || return 1
    for _ in $(seq 1 "$steps"); do
        seen="$seen $popup"
        xdotool key Right
        poll 5 eval 'popup=$(new_popup "$seen")' || return 1
    done
    geometry "$popup" || return 1
    # The items share the menu's height evenly but for a thin margin: aim at the item's middle.
    xdotool mousemove $((X + W / 2)) $((Y + (2 * item - 1) * H / (2 * items))) click 1
    poll 5 no_popup
}

# settle: a marker that the program has handled every earlier input, without a click (a click
# on a window has Qt ask for its activation, which raises it). Alt and Down open the first menu
# of the focused window's menu bar once the program reads them; Escape closes it again.
settle() {
    xdotool key alt Down
    poll 10 eval '[[ -n $(popups) ]]' || return 1
    xdotool key Escape Escape
    poll 5 no_popup
}

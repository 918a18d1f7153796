# Shared by the scripts that play No Escape in the real program, under Xvfb with xdotool.
#
# A busy machine slows the game down, so these wait in the game's own frames rather than in seconds:
# the program runs with the picture log preloaded, writing to the file in $frame_log, which the script
# names, and its process is $game.
# shellcheck disable=SC2154

# The program with the picture log, for the XDG_DATA_HOME given, with the variables given before it:
# start_the_game HOME [NAME=VALUE...]. Sets $game.
start_the_game() {
    local home=$1
    shift
    : >"$frame_log"
    env XDG_DATA_HOME="$home" SDL_AUDIODRIVER=dummy MURK_FRAME_LOG="$frame_log" \
        LD_PRELOAD="$PWD/build/libmurkvandel-picture-log.so" "$@" build/murkvandel 2>/dev/null &
    game=$!
}

# The frames that the game has run so far.
frames_run() {
    awk '{ frames += $3 } END { print frames + 0 }' "$frame_log"
}

# Waits until the game has run that many more frames. Fails, saying so, if it ends or stands still for
# a minute.
wait_for_frames() {
    local wanted=$(($(frames_run) + $1)) last=-1 now since=$SECONDS
    while now=$(frames_run) && ((now < wanted)); do
        kill -0 "$game" 2>/dev/null || { echo "the game ended" >&2; return 1; }
        ((now == last)) || { last=$now; since=$SECONDS; }
        ((SECONDS - since < 60)) || { echo "the game stood still for a minute" >&2; return 1; }
        sleep 0.05
    done
}

# Clicks the place "X Y", holding the button for a few frames, so that the game sees it pressed
# however slowly it runs; then waits the frames given (120 unless given) for the next room to settle.
click_at() {
    # shellcheck disable=SC2086
    xdotool mousemove $1 mousedown 1
    wait_for_frames 6
    xdotool mouseup 1
    wait_for_frames "${2:-120}"
}

# Presses Escape in the same way.
go_back() {
    xdotool keydown Escape
    wait_for_frames 6
    xdotool keyup Escape
    wait_for_frames 120
}

# The save of a player who has been through the tutorial and the first death, and who cannot be hurt,
# in the game's folder under the XDG_DATA_HOME given.
write_immortal_save() {
    mkdir -p "$1/murkvandel"
    printf '[Settings]\nfinishtutorial=1\nfirstgame=2\nfirstgun=1\nfirstpause=1\nstathealth=0\n' \
        >"$1/murkvandel/game_settings.ini"
}

# Once the program has started: the logo, the title, the main menu's Play and No Escape's.
enter_no_escape() {
    wait_for_frames 480
    click_at "640 360" 180
    click_at "1000 215" 180
    click_at "990 315" 180
}

# Holds fire and sweeps the aim round the player, a turn in about a second of the game, for the seconds
# given.
sweep_the_aim() {
    local circle=("940 360" "852 537" "640 610" "428 537" "340 360" "428 183" "640 110" "852 183")
    local end step=0
    end=$(awk -v now="$EPOCHREALTIME" -v span="$1" 'BEGIN { printf "%.3f", now + span }')
    xdotool mousedown 1
    while awk -v now="$EPOCHREALTIME" -v end="$end" 'BEGIN { exit !(now < end) }'; do
        # shellcheck disable=SC2086
        xdotool mousemove ${circle[step++ % ${#circle[@]}]}
        wait_for_frames 7
    done
    xdotool mouseup 1
}

# The zombies killed in all, as the save in the folder under the XDG_DATA_HOME given holds it.
kills_saved_under() {
    sed -n 's/^deadzombie=//p' "$1/murkvandel/game_settings.ini"
}

# Shared by the scripts that play No Escape in the real program, under Xvfb with xdotool.

# The save of a player who has been through the tutorial and the first death, and who cannot be hurt,
# in the game's folder under the XDG_DATA_HOME given.
write_immortal_save() {
    mkdir -p "$1/murkvandel"
    printf '[Settings]\nfinishtutorial=1\nfirstgame=2\nfirstgun=1\nfirstpause=1\nstathealth=0\n' \
        >"$1/murkvandel/game_settings.ini"
}

# Once the program has started: the logo, the title, the main menu's Play and No Escape's.
enter_no_escape() {
    sleep 8
    for place in "640 360" "1000 215" "990 315"; do
        # shellcheck disable=SC2086
        xdotool mousemove $place click 1
        sleep 3
    done
}

# Holds fire and sweeps the aim round the player, a turn in about a second, for the turns given.
sweep_the_aim() {
    local circle=("940 360" "852 537" "640 610" "428 537" "340 360" "428 183" "640 110" "852 183")
    xdotool mousedown 1
    for ((turn = 0; turn < $1; ++turn)); do
        for place in "${circle[@]}"; do
            # shellcheck disable=SC2086
            xdotool mousemove $place
            sleep 0.12
        done
    done
    xdotool mouseup 1
}

# The zombies killed in all, as the save in the folder under the XDG_DATA_HOME given holds it.
kills_saved_under() {
    sed -n 's/^deadzombie=//p' "$1/murkvandel/game_settings.ini"
}

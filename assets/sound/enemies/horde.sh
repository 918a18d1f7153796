# groan HERTZ STRETCH PHONES RASP BEND
groan() {
    throat "$1" "$2" "$3" -350 "$4" bend "0.1,$5,0.25" 0,-450,0.3
    blend fade h 0.05 -0 0.25
    room 0.15 45 -9
}

# last_gasp HERTZ PHONES SQUELCH
last_gasp() {
    throat "$1" 1.7 "$2" -250 38 bend 0.04,-800,0.25
    squelch 0 -2 "$3"
    squelch 0.16 -7 $(($3 * 2 / 3))
    thump 0 -5 0.3 130
}

# squeak AT LEVEL SECONDS HERTZ
squeak() {
    local half
    half=$(calc "$3 / 2")
    tone "$1" "$2" "$half" triangle $(($4 * 3 / 4))/"$4" tremolo 95 40 fade h 0.012 "$half" 0.004
    tone "$(calc "$1 + $half - 0.004")" "$2" "$half" triangle "$4"/$(($4 * 4 / 5)) tremolo 95 40 \
        fade h 0.004 "$half" 0.02
}

# mouse SECONDS HERTZ AT...
mouse() {
    local at hertz=$2
    for at in "${@:3}"; do
        squeak "$at" 0 "$1" "$hertz"
        hertz=$((hertz * 107 / 100))
    done
}

# dead_mouse SECONDS SWEEP
dead_mouse() {
    tone 0 0 "$1" triangle "$2" tremolo 45 70 fade h 0.005 "$1" 0.12
    squelch 0 -1 1700
}

sound snd_zombie1    effect  -4 groan 105 4 '/m aa r/' 27 250
sound snd_zombie2    effect  -4 groan 85 4.5 '/hh ah ng/' 21 -150
sound snd_zombie3    effect  -4 groan 130 2.4 '/b r ey n z/' 33 150
sound snd_zombiedead effect  -4 last_gasp 150 '/aa r g/' 800
sound zombiedies2    effect  -4 last_gasp 110 '/b l er ah k/' 1150
sound snd_mouse1     effect -11 mouse 0.09 3700 0 0.13
sound snd_mouse2     effect -11 mouse 0.06 4200 0 0.08 0.17
sound snd_mouse3     effect -11 mouse 0.22 3200 0
sound deadmouse1     effect -10 dead_mouse 0.25 4300/1900
sound deadmouse3     effect -10 dead_mouse 0.34 3300/1100

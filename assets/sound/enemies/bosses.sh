# stomp NOTE HERTZ
stomp() {
    thump 0 0 0.5 "$2"
    foley 0 -4 0.3 slam "$1" lowpass 1400
    burst 0.02 -16 0.4 pink highpass 900 tremolo 40 80
    drive 9
}

# roar HERTZ STRETCH PHONES BEND
roar() {
    throat "$1" "$2" "$3" -750 36 bend "0.03,$4,0.25"
    blend fade h 0.01 -0 0.15
    room 0.25 70 -7
}

death_roar() {
    throat 210 6 '/n ow/' -750 30 bend 0.3,-900,0.9
    blend fade h 0.01 -0 0.9
    foley 0 -3 1.4 explosion G,
    room 0.3 80 -6
}

panting() {
    local at
    for at in 0 1.1 2.2; do
        noise "$at" -6 0.42 pink bandpass 1300 2q equalizer 2400 4q 9 fade h 0.25 0.42 0.12
        noise "$at+0.45" 0 0.6 pink bandpass 480 2q equalizer 1000 4q 12 tremolo 31 70 \
            fade h 0.06 0.6 0.45
    done
}

# laugh PHONES GAP HERTZ...: one syllable at each pitch.
laugh() {
    local hertz at=0
    for hertz in "${@:3}"; do
        utter "$at" 0 awb "$hertz" 1 "$1" speed -550c rate $rate \
            tremolo 40 40 pad 0 0.3 fade h 0.005 "$(calc "$2 * 1.1")" 0.06
        at+=+$2
    done
    blend highpass 100 equalizer 1600 0.7q 9
    drive 11
    room 0.3 75 -6
}

# rubble NOTE HERTZ
rubble() {
    foley 0 0 0.7 slam "$1"
    thump 0 0 0.8 "$2"
    burst 0.03 -6 1.2 pink lowpass 2500 tremolo 23 80
    drive 12
}

crumble() {
    foley 0 -2 0.9 crash G, lowpass 3500
    local stone
    for stone in 0.1:900 0.19:1400 0.33:700 0.42:1150 0.6:1600; do
        clack "${stone%:*}" -6 "${stone#*:}"
    done
}

# clang SECONDS HERTZ
clang() {
    iron 0 0 "$1" "$2"
    burst 0 0 0.2 pink highpass 400
    thump 0 0 0.45 140
    drive 9
}

flail() {
    whoosh 0 0 0.26 600
    whoosh 0.2 -2 0.26 720
    whoosh 0.4 -6 0.3 560
    noise 0 -17 0.6 white bandpass 4700 5q tremolo 21 100 fade h 0.02 0.6 0.4
}

# The boss winds up for two seconds and runs down in a little over one.
whirl() {
    tone 0 -6 2.1 sawtooth 45/250 lowpass 1400 fade h 0.15 2.1 0.1
    tone 2 -6 1.4 sawtooth 235/40 lowpass 1400 fade h 0.1 1.4 0.6
    local at
    for at in 0 0.45 0.8 1.08 1.3 1.48 1.64 1.79 1.93 2.07 2.23 2.43 2.7 3.05; do
        whoosh "$at" 0 0.24 "$(calc "1400 - 230 * ($at - 2) ^ 2")"
    done
}

sound step1           effect -4 stomp C, 105
sound step2           effect -4 stomp E, 125
sound snd_throw1      effect -1 roar 170 2.6 '/hh aa/' 300
sound snd_throw2      effect -1 roar 190 1.5 '/y aa/' -200
sound snd_attack1     effect  0 roar 190 3.2 '/r aa/' 350
sound snd_attack2     effect  0 roar 160 2.4 '/g r ae/' 500
sound snd_attack3     effect  0 roar 175 1.5 '/s m ae sh/' 200
sound snd_hurtboss1   effect  0 roar 230 2 '/aw uw/' -600
sound snd_hurtboss2   effect  0 roar 200 2 '/uw ah f/' -400
sound spingroan       effect -1 roar 150 4 '/w ow/' 700
sound snd_bossdead    effect  0 death_roar
sound snd_bossbreathe effect -6 panting
sound laughshooting   effect -1 laugh '/hh eh/' 0.17 250 235 220 205 190 170
sound laughspin       effect -1 laugh '/hh aa/' 0.29 200 180 160 125
sound snd_hitwall     effect -1 rubble G,, 110
sound snd_hitwall2    effect -4 crumble
sound snd_macehit     effect -3 clang 1.3 310
sound boss1_hitsnd    effect -2 clang 0.8 175
sound throwthing      effect -3 flail
sound spinning_boss2  effect -3 whirl
sound b2_shot1        effect -4 firearm 0.36 140 800
sound b2_shot2        effect -4 firearm 0.4 125 680
sound b2_shot3        effect -4 firearm 0.33 155 950
sound bosskillvoice   speech  0 announce "The bigger they are!"

# Recipes and parts of recipes that several sheets use.

# thump AT LEVEL SECONDS HERTZ: the falling low note that gives a blow its weight.
thump() { ping "$1" "$2" "$3" sine "$4/$(($4 / 6))"; }

# clack AT LEVEL HERTZ: a small hard part that hits its stop.
clack() {
    burst "$1" "$2" 0.09 white bandpass "$3" 3q equalizer $(($3 * 23 / 10)) 8q 14
    ping "$1" $(($2 - 5)) 0.07 triangle $(($3 / 4))/$(($3 / 6))
}

# ring AT LEVEL SECONDS HERTZ PERCENT...: a struck body with partials at those parts of its pitch.
ring() {
    local at=$1 level=$2 seconds=$3 hertz=$4 percent
    for percent in "${@:5}"; do
        ping "$at" "$level" "$seconds" sine $((hertz * percent / 100))
        level=$((level - 3))
    done
}

# coin AT LEVEL HERTZ
coin() { ring "$1" "$2" 0.4 "$3" 100 173 233; }

# purse HERTZ AT...: coins fall on each other.
purse() {
    local at count=0
    for at in "${@:2}"; do
        coin "$at" $((-count)) $(($1 + count * 617 % 1100))
        count=$((count + 1))
    done
    burst 0 -9 0.3 white highpass 5000 tremolo 28 90
}

# iron AT LEVEL SECONDS HERTZ
iron() { ring "$@" 100 159 214 276 389 540 712; }

# whoosh AT LEVEL SECONDS HERTZ: air that swells and passes.
whoosh() {
    noise "$1" "$2" "$3" pink bandpass "$4" 1.2q \
        bend "0,700,$(calc "$3 * 0.45")" "0,-1100,$(calc "$3 * 0.45")" \
        fade h "$(calc "$3 * 0.4")" "$3" "$(calc "$3 * 0.59")"
}

# gunshot AT SECONDS BODY CRACK: BODY and CRACK are the pitches of its thump and its report.
gunshot() {
    burst "$1" -3 0.07 white highpass 1500
    burst "$1" 0 "$2" pink highpass 140 equalizer "$4" 1q 9 lowpass $(($4 * 5))
    thump "$1" -3 "$(calc "$2 * 0.7")" "$3"
}

# firearm SECONDS BODY CRACK: one whole shot, out of doors.
firearm() {
    gunshot 0 "$@"
    drive 14
    room 0.2 45 -7
}

# explosion SECONDS NOTE HERTZ
explosion() {
    foley 0 0 "$1" explosion "$2"
    burst 0 -3 0.3 pink
    burst 0 -2 "$(calc "$1 * 1.5")" brown lowpass $(($3 * 6))
    thump 0 -2 "$1" "$3"
    drive 10
}

# squelch AT LEVEL HERTZ: something wet gives way.
squelch() {
    burst "$1" "$2" 0.4 pink bandpass "$3" 1.5q tremolo $(($3 / 30)) 90
    ping "$1" $(($2 - 8)) 0.2 sine $(($3 / 4))/"$3" tremolo 47 100
}

# throat HERTZ STRETCH PHONES CENTS RASP [SOX EFFECT...]: a voice that is no longer human.
# CENTS sets the size of the chest and RASP is the rate at which the throat rattles.
throat() {
    utter 0 0 awb "$1" "$2" "$3" speed "$4c" rate $rate tremolo "$5" 55
    utter 0.012 -5 kal16 $(($1 * 2 / 3)) "$2" "$3" speed "$4c" rate $rate tremolo $(($5 * 7 / 10)) 70
    blend highpass 110 equalizer 1400 0.7q 9 "${@:6}"
    drive 12
    blend lowpass 5000
}

# announce WORDS [STRETCH]: the ringmaster of the arena, deep, close and a little overdriven.
announce() {
    utter 0 0 rms 100 "${2:-0.86}" "$1" speed -280c rate $rate
    blend highpass 75 equalizer 350 1q -3 equalizer 2600 0.8q 9 treble 5 \
        norm -6 compand 0.002,0.06 6:-70,-70,-45,-26,-24,-13,0,-8 0 -20 0.004
    drive 5
    blend chorus 0.8 0.9 22 0.22 0.5 1.5 -s echo 0.9 0.9 105 0.13
    room 0.2 50 -10
}

# Recipes and parts of recipes that several sheets use.

# thump AT LEVEL SECONDS HERTZ: the falling low note that gives a blow its weight.
thump() { ping "$1" "$2" "$3" sine "$4/$(($4 / 6))"; }

# clack AT LEVEL HERTZ: a small hard part that hits its stop.
clack() {
    burst "$1" "$2" 0.09 white bandpass "$3" 3q equalizer $(($3 * 23 / 10)) 8q 14
    ping "$1" $(($2 - 5)) 0.07 sine $(($3 / 4))/$(($3 / 6))
}

# ring AT LEVEL SECONDS HERTZ PERCENT...: a struck body with partials at those parts of its pitch.
ring() {
    local partials=() weights=() percent
    for percent in "${@:5}"; do
        partials+=(sine $(($4 * percent / 100)))
        weights+=($((${#weights[@]} + 1))p$((-18 - 3 * ${#weights[@]})))
    done
    local IFS=,
    layer "$1" "$2" -n synth "$3" "${partials[@]}" remix -m "${weights[*]}" \
        fade l 0 "$3" "$3" fade 0.0005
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
    burst 0.02 -8 "$(calc "$1 * 2")" pink highpass 350 lowpass 3200 tremolo 19 60 tremolo 7 40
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
    blend highpass 110 equalizer 1400 0.7q 9 "${@:6}" \
        norm -1 compand 0.005,0.05 6:-60,-54,-30,-12,0,-6 overdrive 12 0 gain -6 lowpass 5000
}

# announce WORDS [STRETCH]: the ringmaster of the arena, deep, close and a little overdriven.
announce() {
    utter 0 0 rms 100 "${2:-0.94}" "$1" speed -240c rate $rate \
        highpass 110 equalizer 900 0.7q 2 equalizer 2400 0.8q 6 treble 4 \
        norm -6 compand 0.002,0.08 6:-70,-70,-45,-31,-24,-14,0,-8 0 -20 0.004 \
        norm -1 overdrive 7 0 gain -9 echo 0.9 0.9 13 0.16 120 0.07
    room 0.2 30 -10
}

# cluck AT HERTZ
cluck() {
    utter "$1" -3 slt "$2" 0.6 '/b ah k/' speed 550c rate $rate pad 0 0.1 fade h 0.003 0.1 0.04
}

# squawk AT HERTZ STRETCH
squawk() {
    utter "$1" 0 slt "$2" "$3" '/g ae aa k/' speed 600c rate $rate tremolo 70 50 \
        bend 0.01,400,0.06 0.03,-350,0.1
}

# hen CALL...: AT:HERTZ is a cluck and AT:HERTZ:STRETCH a squawk.
hen() {
    local call at hertz stretch
    for call in "$@"; do
        IFS=: read -r at hertz stretch <<<"$call"
        if [ "$stretch" ]; then squawk "$at" "$hertz" "$stretch"; else cluck "$at" "$hertz"; fi
    done
    blend highpass 400 equalizer 1900 1.2q 10
    drive 13
}

sound buck1         effect -7 hen 0:250 0.17:235
sound buck2         effect -7 hen 0:230 0.13:245 0.27:270
sound buck3         effect -7 hen 0:240 0.14:380:1.5
sound buck4         effect -7 hen 0:280 0.22:225 0.34:225 0.46:215
sound buck5         effect -7 hen 0:225 0.15:235 0.29:420:1.9
sound snd_chickdead effect -3 hen 0:480:2.4 0.5:330 0.61:290

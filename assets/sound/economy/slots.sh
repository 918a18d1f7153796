lever() {
    local tooth
    for tooth in 0 1 2 3 4; do
        clack "$(calc "$tooth * 0.045")" -6 $((1500 + tooth * 170))
    done
    clack 0.27 0 800
    thump 0.27 -2 0.3 160
    ping 0.29 -12 0.6 triangle 210/260 tremolo 19 90
    drive 6
}

# Pawls tick under a tune that chases its own tail.
reels() {
    local at=0 hertz
    burst 0 0 0.066667 white bandpass 2400 3q
    blend repeat 11
    for hertz in 587 698 880 1175 880 698 523 659 784 1047 784 659; do
        ping ${at}s -7 0.25 square "$hertz" lowpass 3000
        at=$((at + rate / 15))
    done
    wrap ${at}s
}

reel_stop() {
    clack 0 0 1100
    thump 0 -1 0.2 220
    ring 0.01 -8 0.6 1175 100 276
    drive 6
}

# verdict WORDS INSTRUMENT TEMPO NOTES: the jingle comes first, so that it masks no word.
verdict() {
    announce "$1"
    blend pad 0.55
    notes 0 -7 "${@:2}" pad 0 1 fade h 0 0.95 0.45
}

sound snd_slot     effect -4 lever
sound spinningslot loop   -8 reels
sound stopslot     effect -4 reel_stop
sound slot_sucks   speech  0 verdict "The house wins." trombone 200 'D, ^C, C, B,,3'
sound slot_damn    speech  0 verdict "Slim pickings." muted_trumpet 150 'F E2'
sound slot_notbad  speech  0 verdict "That will do." marimba 240 'd f a2'
sound slot_ohyea   speech  0 verdict "Now we're rattling!" glockenspiel 300 "d ^f a d' a d'2"
sound slot_alot    speech  0 verdict "A mountain of bones!" brass 320 'A, D ^F [D^FA] z [D^FAd]5'

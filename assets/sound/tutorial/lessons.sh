# target HERTZ: a bullet goes through painted tin.
target() {
    clack 0 0 $(($1 * 3))
    ring 0 -3 0.45 "$1" 100 232 425
    thump 0 -5 0.15 240
    drive 6
}

sound snd_targ1    effect -7 target 520
sound snd_targ2    effect -7 target 620
sound snd_targ3    effect -7 target 740
sound tutorial0snd speech  0 announce "Welcome, fresh meat. Let's begin."
sound congrats_snd speech  0 announce "Well done! Have some gold."

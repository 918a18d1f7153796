# A screen changes with a big shot in a hall.
hall_shot() {
    gunshot 0 0.6 130 900
    clack 0.16 -16 2100
    drive 14
    room 0.45 80 -4
}

swish() {
    whoosh 0 0 0.28 1900
    whoosh 0.03 -6 0.22 5200
}

tick() {
    clack 0 0 3000
    ping 0.02 -5 0.16 triangle 1175
}

sound menuegunshotsnd effect -1 hall_shot
sound menuswish       effect -7 swish
sound mini_menu       effect -8 tick
sound snd_cornerd     speech  0 announce "Cornered! Nowhere left to run."

# Each line of the tally is shot onto the screen, and a casing falls.
casing() {
    clack 0 0 2300
    coin 0.12 -7 3900
    coin 0.21 -12 4050
    coin 0.27 -18 3950
}

sound finishgunshots  effect -1 firearm 0.55 160 1100
sound finishgunshots2 effect -9 casing
sound highscorevoice  speech  0 announce "A new high score!"

till() {
    clack 0 -2 1500
    burst 0.02 -9 0.25 white highpass 3000 tremolo 40 90
    ring 0.09 0 1.3 2093 100 101 242 150
    coin 0.14 -8 3500
}

sound chiching     effect -5 till
sound spendmoney   effect -6 purse 2300 0 0.07 0.11 0.2 0.26 0.31 0.4 0.47 0.58
sound snd_damage25 speech  0 announce "More fire power!"
sound snd_speed25  speech  0 announce "Run for your life!"
sound snd_health25 speech  0 announce "Harder to kill!"
sound snd_magnet25 speech  0 announce "How attractive!"

# The game plays this twice at once and at a fifth of its level.
siren() {
    local third
    for third in 100 119; do
        tone 0 0 0.85 sawtooth $((42 * third / 10))/$((78 * third / 10)) fade q 0.05 0.85 0.05
        tone 0.8 0 0.85 sawtooth $((78 * third / 10))/$((42 * third / 10)) fade q 0.05 0.85 0.05
    done
    blend highpass 350 lowpass 2600 equalizer 1200 1q 5
    room 0.6 75 -5
    wrap 1.6
}

boss_call() {
    announce "Something big is coming." 1.05
    notes 0 -12 timpani 120 'D,, D,,' fade h 0 1.6 0.8
}

sound zombsiren    loop   3 siren

# These three also open the first wave and Pacifism, so they speak of no earlier wave and no gun.
sound a6           speech 0 announce "Here they come!" 1.05
sound a9           speech 0 announce "The gate is open."
sound a10          speech 0 announce "Try to stay alive."

# This one also praises the end of the tutorial.
sound a1           speech 0 announce "Nicely done!"
sound a2           speech 0 announce "They brought friends."
sound a3           speech 0 announce "Still breathing?"
sound a4           speech 0 announce "Dinner is served!"
sound a5           speech 0 announce "No rest for the living."
sound a7           speech 0 announce "They can smell you."
sound a8           speech 0 announce "What a lovely mess."
sound a11          speech 0 announce "Dig more graves!"
sound snd_bosswave speech 0 boss_call

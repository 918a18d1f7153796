# Four rounds, one every eight frames, each a little unlike the last.
rifle() {
    local at=0 crack
    for crack in 2300 2050 2450 2150; do
        gunshot ${at}s 0.26 $((crack / 13)) "$crack"
        burst ${at}s+0.055 -15 0.08 white bandpass 3400 4q
        at=$((at + 8 * rate / 60))
    done
    drive 13
    room 0.2 35 -9
    wrap ${at}s
}

shotgun() {
    gunshot 0 0.8 115 620
    burst 0.012 -4 0.35 white bandpass 3000 0.6q
    foley 0 -4 0.4 explosion c
    drive 18
    # A blast is not heard while the last one plays, so it is over before the next can come.
    blend fade h 0 0.42 0.25
}

pump() {
    clack 0 -3 1300
    noise 0.015 -15 0.09 white bandpass 2400 2q tremolo 90 80 fade h 0.02 0.09 0.03
    clack 0.125 0 1900
    thump 0.125 -6 0.12 240
    drive 8
}

ray_gun() {
    ping 0 0 0.7 sawtooth 3200/30 lowpass 6000
    ping 0 -4 0.7 square 2150/24 lowpass 4000 tremolo 62 80
    thump 0 -3 0.3 220
    burst 0 -8 0.06 white highpass 4000
    drive 8
    blend flanger 1 3 60 70 5 echo 0.8 0.8 70 0.3
}

flame() {
    noise 0 0 2 brown highpass 55 lowpass 420 tremolo 15 45
    noise 0 -4 2 pink bandpass 900 0.7q tremolo 8.75 35
    noise 0 -15 2 white highpass 3500 tremolo 37.5 60 tremolo 6.25 50
    drive 8
    crossfade 1.6 0.3
}

sound s_pistolshot effect -2 firearm 0.3 230 1500
sound m16shot      loop   -1 rifle
sound shotgunshot  effect  1 shotgun
sound shotreload   effect -5 pump
sound raygunsnd    effect -2 ray_gun
sound sndflame     loop   -3 flame

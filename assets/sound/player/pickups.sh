# Marks every big moment, good or bad, so it is a bright open fifth with weight and no tune.
flourish() {
    thump 0 -2 0.4 190
    burst 0 -10 0.5 white highpass 5000
    notes 0 0 stab 240 '[DAd]' fade h 0 0.5 0.3
    ring 0.03 -10 0.8 1175 100 150 200 300
    room 0.15 55 -8
}

magazine() {
    clack 0 -4 1000
    clack 0.09 -7 2600
    clack 0.2 0 1600
    iron 0.2 -15 0.3 820
    drive 8
}

ting() {
    coin 0 -3 1760
    ring 0.07 0 0.9 2349 100 200 276
}

bones() {
    local crack
    for crack in 0:1500 0.025:2700 0.07:1100 0.095:2100 0.15:1750; do
        clack "${crack%:*}" 0 "${crack#*:}"
    done
    burst 0 -3 0.45 pink highpass 600 tremolo 55 100
    notes 0.02 -3 marimba 480 'd a'
    drive 9
}

zoom() {
    tone 0 -4 0.6 sawtooth 110/1900 lowpass 3500 tremolo 26 50 fade h 0.03 0.6 0.35
    whoosh 0 0 0.7 2200
    blend flanger 1 4 60 70 2
}

nuke() {
    explosion 3 F,, 90
    foley 0.15 -3 2.8 thunder E,
    tone 0 -22 2.4 sine 3100/2900 fade h 0.3 2.4 2
    drive 5
}

sound pickupsf        effect -3 flourish
sound ammogets        effect -4 magazine
sound chickting       effect -7 ting
sound moneyocllects   effect -6 purse 2900 0 0.05 0.085 0.15 0.19 0.27
sound bonecrunch      effect -4 bones
sound zoomzzom        effect -3 zoom
sound Nukesndme       effect  2 nuke

sound ak47voice       speech  0 announce "Assault rifle!"
sound shotgunvoice    speech  0 announce "Shotgun!" 1.05
sound flamevoice      speech  0 announce "Flame thrower!"
sound rayvoice        speech  0 announce "Ray gun!"
sound nukevoice       speech  0 announce "Nuclear strike!"
sound steroidsvice    speech  0 announce "Steroids!" 1.1
sound superspeedvoice speech  0 announce "Super speed!"

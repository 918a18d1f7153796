# drum HERTZ BOUNCE: a steel can lands, and once more after BOUNCE seconds.
drum() {
    iron 0 0 0.7 "$1"
    thump 0 0 0.3 150
    clack 0 -3 1200
    iron "$2" -10 0.5 $(($1 * 103 / 100))
    drive 5
}

# scrape SECONDS HERTZ JUDDER
scrape() {
    noise 0 0 "$1" pink highpass 200 lowpass 4000 equalizer "$2" 25q 20 \
        equalizer $(($2 * 214 / 100)) 25q 20 equalizer $(($2 * 389 / 100)) 25q 18 \
        tremolo "$3" 70 fade h 0.03 "$1" 0.2
}

shatter() {
    foley 0 0 0.5 crash c
    clack 0 0 1000
    clack 0.04 -3 1700
    thump 0 -3 0.25 200
    drive 8
}

sound candrop_1     effect  -6 drum 190 0.17
sound candrop_2     effect  -6 drum 235 0.13
sound canslide_1    effect -10 scrape 0.45 380 29
sound canslide_2    effect -10 scrape 0.55 310 23
sound canslide_3    effect -10 scrape 0.4 460 37
sound snd_targbreak effect  -4 shatter
sound snd_ex1       effect   0 explosion 1.4 G, 110
sound snd_ex2       effect  -2 explosion 0.8 E 170

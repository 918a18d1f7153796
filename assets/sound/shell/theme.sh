theme() {
    score 0 0 highpass 32 equalizer 300 0.8q -2 treble 2
    blend norm -6 compand 0.004,0.2 6:-60,-54,-24,-18,0,-9 0 -20 0.004
    wrap 96 # 56 bars at 140 beats a minute
}

sound themesong music 0 theme

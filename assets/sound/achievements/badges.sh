fanfare() {
    notes 0 0 brass 280 '[A,D] [D^F] [^FA] [D^FAd]5'
    notes 0 -5 glockenspiel 280 "a d' ^f' a'5"
    notes 0.32 -4 timpani 120 'D,2'
    blend fade h 0 1.4 0.6
    room 0.2 65 -7
}

sound achivenIOS effect -1 fanfare

rain() {
    noise 0 0 6 pink highpass 500 lowpass 7500
    noise 0 -9 6 brown highpass 60 lowpass 350
    foley 0 -1 8 rain C highpass 700
    crossfade 4.5 1
}

# thunder NOTE ECHO: ECHO is when the second clap comes back from the hills.
thunder() {
    burst 0 -2 1.2 pink highpass 300 tremolo 31 80
    foley 0 0 3 thunder "$1"
    burst "$2" -7 3.2 pink highpass 150 lowpass 1500 tremolo 13 60 fade 0.04
    noise 0 -5 3 brown highpass 35 lowpass 200 tremolo 3.3 50 fade 0.1 3 2.8
    drive 6
}

sound snd_rain   loop  -19 rain
sound snd_light1 effect -3 thunder C 0.22
sound snd_light2 effect -3 thunder G, 0.55

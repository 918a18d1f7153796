# flesh NOTE HERTZ
flesh() {
    foley 0 -2 0.16 punch "$1"
    thump 0 -3 0.18 $(($2 / 6))
    squelch 0.01 0 "$2"
    drive 8
}

# ricochet SECONDS SWEEP FLUTTER
ricochet() {
    clack 0 0 3800
    ping 0.01 -5 "$1" sine "$2" tremolo "$3" 60
    burst 0.01 -14 "$1" white bandpass "${2%/*}" 4q
}

sound shothit_1 effect  -6 flesh C 900
sound shothit_2 effect  -6 flesh E 1250
sound shothit_3 effect  -6 flesh A, 700
sound snd_bi1   effect -11 ricochet 0.9 3600/500 70
sound snd_bi2   effect -11 ricochet 0.6 4800/1100 110
sound snd_bi3   effect -11 ricochet 1 2700/350 55
sound snd_bi4   effect -11 ricochet 0.5 2000/6500 90

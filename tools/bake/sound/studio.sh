# What a recipe is made of. Each source adds one layer to the sound being baked:
#
#   SOURCE AT LEVEL ARGUMENT... [SOX EFFECT...]
#
# AT is the layer's start in seconds and LEVEL its peak in dB, relative to the other layers.

rate=44100
effects_font=/usr/share/sounds/sf2/FluidR3_GS.sf2
music_font=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3

mix=$work/mix.sox
layers=()
# Sox clips between effects, so every stage starts this far below full scale.
headroom=-18

sox() { command sox -R -V1 "$@"; }

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# layer AT LEVEL FILE
layer() {
    local file=$work/layer${#layers[@]}.sox
    sox "$3" "$file" norm $headroom rate $rate "${@:4}" norm "$2" pad "$1"
    layers+=("$file")
}

# tone AT LEVEL SECONDS WAVE HERTZ, where HERTZ may be a sweep such as 400/50.
tone() {
    sox -r $rate -n "$work/source.sox" synth "$3" "$4" "$5"
    layer "$1" "$2" "$work/source.sox" "${@:6}"
}

# noise AT LEVEL SECONDS white|pink|brown
noise() {
    # Repeatable noise always starts alike, so each layer of each sound takes another stretch.
    local skip
    skip=$(cksum <<<"$name ${#layers[@]}")
    skip=$((${skip%% *} % rate))s
    sox -r $rate -n "$work/source.sox" synth "$3+$skip" "$4noise" trim "$skip"
    layer "$1" "$2" "$work/source.sox" "${@:5}"
}

# ping and burst are a tone and a noise that are struck and die away.
ping() { tone "$@" fade l 0 "$3" "$3" fade 0.0005; }
burst() { noise "$@" fade l 0 "$3" "$3"; }

# utter AT LEVEL VOICE HERTZ STRETCH WORDS, where WORDS may be phones between slashes: '/b aa k/'.
# The voice rms keeps its own pitch.
utter() {
    local words=(-t "$6")
    [[ $6 != /*/ ]] || words=(-p "pau ${6//\//} pau")
    flite -voice "$3" --setf "int_f0_target_mean=$4" --setf "duration_stretch=$5" "${words[@]}" \
        -o "$work/source.wav"
    layer "$1" "$2" "$work/source.wav" \
        silence 1 0.002 -50d reverse silence 1 0.002 -54d fade 0.01 reverse fade 0.003 "${@:7}"
}

# render FONT ABC [FLUIDSYNTH OPTION...]
render() {
    abc2midi "$2" -o "$work/source.mid" -quiet >"$work/abc.log"
    if grep -E '^(Error|Warning)' "$work/abc.log" >&2; then return 1; fi
    fluidsynth -niq -r $rate -g 0.2 -O float -o synth.dynamic-sample-loading=1 \
        -o synth.default-soundfont= -o synth.lock-memory=0 "${@:3}" \
        -F "$work/source.wav" "$1" "$work/source.mid" 2>"$work/synth.log"
    # The font of recordings has nothing for the channels that stay unused.
    ! grep -v 'bank=\(0\|128\) prog=0]' "$work/synth.log" >&2
}

# solo AT LEVEL FONT BANK PROGRAM TEMPO NOTES: one dry instrument, in eighth notes.
solo() {
    printf '%s\n' X:1 M:none L:1/8 "Q:1/4=$6" K:C "%%MIDI control 0 $4" "%%MIDI program $5" \
        '%%MIDI beat 115 115 115 1' "$7" >"$work/source.abc"
    render "$3" "$work/source.abc" -R 0 -C 0
    layer "$1" "$2" "$work/source.wav" remix - silence 1 1s -66d "${@:8}"
}

# notes AT LEVEL INSTRUMENT TEMPO NOTES
notes() {
    local -A programs=([glockenspiel]=9 [marimba]=12 [bells]=14 [guitar]=30 [harp]=46 [timpani]=47
        [stab]=55 [trombone]=57 [muted_trumpet]=59 [brass]=61)
    solo "$1" "$2" $music_font 0 "${programs[$3]}" "${@:4}"
}

# foley AT LEVEL SECONDS RECORDING NOTE, where the note C plays it at its own pitch.
foley() {
    local -A presets=([rain]='1 122' [thunder]='2 122' [bubble]='5 122' [creak]='2 124'
        [slam]='3 124' [crash]='4 125' [laugh]='1 126' [scream]='2 126' [punch]='3 126'
        [footstep]='5 126' [gun]='1 127' [laser]='2 127' [explosion]='3 127')
    local bank program
    read -r bank program <<<"${presets[$4]}"
    solo "$1" "$2" $effects_font "$bank" "$program" 60 "${5}16" \
        pad 0 "$3" fade h 0 "$3" "$(calc "$3 / 2")" "${@:6}"
}

# score AT LEVEL: the stereo score that lies beside the sheet.
score() {
    render $music_font "${sheet%.sh}.abc" -o synth.reverb.room-size=0.6 -o synth.reverb.level=0.6
    layer "$1" "$2" "$work/source.wav" "${@:3}"
}

# blend [SOX EFFECT...]: makes one layer of all the layers so far.
blend() {
    local inputs=("${layers[@]}")
    [ ${#inputs[@]} -eq 1 ] || inputs=(-m "${inputs[@]}")
    sox "${inputs[@]}" "$work/blend.sox" norm $headroom "$@" norm -1
    mv "$work/blend.sox" "$mix"
    layers=("$mix")
}

# drive DECIBELS: rounds off the peaks, which makes a hit denser and so louder.
drive() { blend norm -1 overdrive "$1" 0 gain -6; }

# room SECONDS SIZE WET: adds a tail of reverberation. SIZE is in percent, WET in dB.
room() { blend pad 0 "$1" reverb "$2" 60 "$2" 0 8 "$3" fade h 0 -0 "$1"; }

# wrap SECONDS: makes a loop, in which whatever rings past the end sounds over the start.
wrap() {
    blend pad 0 "$1"
    sox "$mix" "$work/head.sox" trim 0 "$1"
    sox "$mix" "$work/tail.sox" trim "$1" "$1"
    layers=("$work/head.sox" "$work/tail.sox")
}

# crossfade SECONDS OVERLAP: makes a loop of a steady sound that lasts at least their sum.
crossfade() {
    blend fade q "$2" "$1+$2" "$2"
    wrap "$1"
}

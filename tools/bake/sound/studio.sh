# What a recipe is made of. Each source adds one layer to the sound being baked:
#
#   SOURCE AT LEVEL ARGUMENT... [SOX EFFECT...]
#
# AT is the layer's start in seconds and LEVEL its peak in dB, relative to the other layers.

rate=44100
effects_font=/usr/share/sounds/sf2/FluidR3_GS.sf2
music_font=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3

layers=()
pending=()
files=0
read -r seed _ < <(cksum <<<"$name")
# Sox clips between effects, so every stage starts this far below full scale.
headroom=-18

sox() { command sox -R -V1 "$@"; }

# Only for use as $(calc EXPRESSION): it takes the place of that subshell.
calc() { exec awk "BEGIN { printf \"%.6f\", $* }"; }

# layer AT LEVEL INPUT SOX_EFFECT...
layer() {
    mix_down
    local file=$work/$((++files)).sox input=("$3")
    [ "$3" != -n ] || input=(-r $rate -n)
    sox "${input[@]}" "$file" "${@:4}" norm "$2" pad "$1"
    layers+=("$file")
}

# recording AT LEVEL: what another tool has left in source.wav.
recording() { layer "$1" "$2" "$work/source.wav" norm $headroom rate $rate "${@:3}"; }

# tone AT LEVEL SECONDS WAVE HERTZ, where HERTZ may be a sweep such as 400/50.
tone() {
    local from=${5%/*} to=${5#*/} wave=("$4" "$5")
    # Sox garbles a falling sweep of any wave but the sine, so it is made rising and turned round.
    [ "$4" = sine ] || ((from <= to)) || wave=("$4" "$to/$from" reverse)
    layer "$1" "$2" -n synth "$3" "${wave[@]}" gain $headroom "${@:6}"
}

# noise AT LEVEL SECONDS white|pink|brown
noise() {
    # Repeatable noise always starts alike, so each layer of each sound takes another stretch.
    local skip=$(((seed + files * 7919) % rate))s
    layer "$1" "$2" -n synth "$3+$skip" "$4noise" trim "$skip" gain $headroom "${@:5}"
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
    recording "$1" "$2" \
        silence 1 0.002 -60d reverse silence 1 0.002 -58d fade 0.01 reverse fade 0.003 "${@:7}"
}

# render FONT ABC [FLUIDSYNTH OPTION...]
render() {
    abc2midi "$2" -o "$work/source.mid" -quiet >"$work/abc.log"
    if grep -E '^(Error|Warning)' "$work/abc.log" >&2; then return 1; fi
    # Loaded this way, and with no reset, the font decodes only the instruments that are played.
    echo "load $1 0" >"$work/synth.cfg"
    fluidsynth -niq -f "$work/synth.cfg" -o synth.default-soundfont= -o player.reset-synth=0 \
        -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -r $rate -g 0.2 -O float "${@:3}" \
        -F "$work/source.wav" "$work/source.mid" >/dev/null
}

# solo AT LEVEL FONT BANK PROGRAM TEMPO NOTES: one dry instrument, in eighth notes.
solo() {
    printf '%s\n' X:1 M:none L:1/8 "Q:1/4=$6" K:C "%%MIDI control 0 $4" "%%MIDI program $5" \
        '%%MIDI beat 115 115 115 1' "$7" >"$work/source.abc"
    render "$3" "$work/source.abc" -R 0 -C 0
    recording "$1" "$2" remix - silence 1 1s -66d "${@:8}"
}

# notes AT LEVEL INSTRUMENT TEMPO NOTES
notes() {
    local -A programs=([glockenspiel]=9 [marimba]=12 [timpani]=47 [stab]=55
        [trombone]=57 [muted_trumpet]=59 [brass]=61)
    solo "$1" "$2" $music_font 0 "${programs[$3]}" "${@:4}"
}

# foley AT LEVEL SECONDS RECORDING NOTE, where the note C plays it at its own pitch.
foley() {
    local -A presets=([rain]='1 122' [thunder]='2 122' [slam]='3 124' [crash]='4 125'
        [punch]='3 126' [explosion]='3 127')
    local bank program
    read -r bank program <<<"${presets[$4]}"
    solo "$1" "$2" $effects_font "$bank" "$program" 60 "${5}16" \
        pad 0 "$3" fade h 0 "$3" "$(calc "$3 / 2")" "${@:6}"
}

# score AT LEVEL: the stereo score that lies beside the sheet.
score() {
    render $music_font "${sheet%.sh}.abc" -o synth.reverb.room-size=0.6 -o synth.reverb.level=0.6
    recording "$1" "$2" "${@:3}"
}

# blend [SOX EFFECT...]: treats all the layers so far as one.
blend() { pending+=(norm $headroom "$@"); }

# Starting sox costs more than most effects do, so blends wait until their result is needed.
mix_down() {
    ((${#pending[@]})) || return 0
    local inputs=("${layers[@]}")
    ((${#inputs[@]} == 1)) || inputs=(-m "${inputs[@]}")
    layers=("$work/$((++files)).sox")
    sox "${inputs[@]}" "${layers[0]}" "${pending[@]}" norm -1
    pending=()
}

# drive DECIBELS: rounds off the peaks, which makes a hit denser and so louder.
drive() { blend norm -1 overdrive "$1" 0 gain -6; }

# room SECONDS SIZE WET: adds a tail of reverberation. SIZE is in percent, WET in dB.
room() { blend pad 0 "$1" reverb "$2" 60 "$2" 0 8 "$3" fade h 0 -0 "$1"; }

# wrap SECONDS: makes a loop, in which whatever rings past the end sounds over the start.
wrap() {
    blend pad 0 "$1"
    mix_down
    sox "${layers[0]}" "$work/head.sox" trim 0 "$1"
    sox "${layers[0]}" "$work/tail.sox" trim "$1" "$1"
    layers=("$work/head.sox" "$work/tail.sox")
}

# crossfade SECONDS OVERLAP: makes a loop of a steady sound that lasts at least their sum.
crossfade() {
    blend fade q "$2" "$1+$2" "$2"
    wrap "$1"
}

# shellcheck shell=bash
# A small synthesiser on top of sox (sourced by music.sh): note names, instruments that render
# one note or chord to a mono file, and helpers that put notes in a row, place events in time,
# make loops and master a track to mp3.
#
# Every sox call runs with -R (repeatable: fixed seeds for noise and dither), so the same script
# makes the same samples. Intermediate files are 24-bit mono wav at $SR in $WORK.

SR=44100
SOXR=(sox -R -V1)
mkdir -p "$WORK/cache" "$WORK/tmp"

# tmpf NAME: a fresh scratch file name.
TMP_COUNTER=0
tmpf() { TMP_COUNTER=$((TMP_COUNTER + 1)); REPLY="$WORK/tmp/$TMP_COUNTER-$1"; }

# hz NOTES [CENTS]: the frequencies in Hz of notes written like A3, C#4, Bb2, several joined by
# '+', each detuned by CENTS (default 0). A4 = 440 Hz.
hz() {
    awk -v list="$1" -v cents="${2:-0}" 'BEGIN {
        n = split(list, a, "+")
        for (i = 1; i <= n; i++) {
            s = a[i]; idx = index("C.D.EF.G.A.B", substr(s, 1, 1)) - 1; rest = substr(s, 2)
            if (substr(rest, 1, 1) == "#") { idx++; rest = substr(rest, 2) }
            else if (substr(rest, 1, 1) == "b") { idx--; rest = substr(rest, 2) }
            semis = (rest - 4) * 12 + idx - 9 + cents / 100
            printf "%s%.4f", (i > 1 ? " " : ""), 440 * 2 ^ (semis / 12)
        }
    }'
}

# calc EXPR: floating-point arithmetic.
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

silence() { "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$1" trim 0 "$2"; }

# ---- Instruments: ins_NAME OUT DURATION NOTES [GAIN] -------------------------------------------

# Soft pad: three slightly detuned voices a note, slow swell and release, gentle tremolo.
ins_pad() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} lp=${PAD_LP:-1400} v=() f a
    for f in $(hz "$notes"); do v+=(sine "$f"); done
    for f in $(hz "$notes" 7); do v+=(triangle "$f"); done
    for f in $(hz "$notes" -6); do v+=(sine "$f"); done
    a=$(calc "($dur * 0.4 < 3.5) ? $dur * 0.4 : 3.5")
    "${SOXR[@]}" -r $SR -c ${#v[@]} -n -b 24 "$out" synth "$dur" "${v[@]}" remix - \
        lowpass "$lp" tremolo 0.23 14 fade q "$a" "$dur" "$a" vol "$gain"
}

# Warm pad: a filtered saw an octave below the triangle voices, for the major-key tracks.
ins_warm() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} lp=${PAD_LP:-1100} v=() f a
    for f in $(hz "$notes"); do v+=(triangle "$f"); done
    for f in $(hz "$notes" 5); do v+=(sawtooth "$f"); done
    for f in $(hz "$notes" -8); do v+=(triangle "$f"); done
    a=$(calc "($dur * 0.35 < 2.5) ? $dur * 0.35 : 2.5")
    "${SOXR[@]}" -r $SR -c ${#v[@]} -n -b 24 "$out" synth "$dur" "${v[@]}" remix - \
        lowpass "$lp" lowpass "$lp" chorus 0.6 0.9 55 0.4 0.25 2 -t fade q "$a" "$dur" "$a" vol "$gain"
}

# Dark pad for tension: saws and a sub sine, low-passed hard, slow uneasy tremolo.
ins_dark() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} lp=${PAD_LP:-700} v=() f a
    for f in $(hz "$notes"); do v+=(sawtooth "$f"); done
    for f in $(hz "$notes" 11); do v+=(sawtooth "$f"); done
    for f in $(hz "$notes" -1200); do v+=(sine "$f"); done
    a=$(calc "($dur * 0.45 < 4) ? $dur * 0.45 : 4")
    "${SOXR[@]}" -r $SR -c ${#v[@]} -n -b 24 "$out" synth "$dur" "${v[@]}" remix - \
        lowpass "$lp" lowpass "$lp" tremolo 0.37 25 fade q "$a" "$dur" "$a" vol "$gain"
}

# Plucked string (Karplus-Strong in sox): arpeggios.
ins_pluck() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} v=() f
    for f in $(hz "$notes"); do v+=(pluck "$f"); done
    "${SOXR[@]}" -r $SR -c ${#v[@]} -n -b 24 "$out" synth "$dur" "${v[@]}" remix - \
        lowpass 3200 fade t 0.005 "$dur" "$(calc "$dur * 0.25")" vol "$gain"
}

# Bell / celesta: inharmonic partials with a long logarithmic decay.
ins_bell() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} f f2 f3 f4
    read -r f <<<"$(hz "$notes")"; f=${f%% *}
    f2=$(calc "$f * 2.0"); f3=$(calc "$f * 2.76"); f4=$(calc "$f * 5.40")
    "${SOXR[@]}" -r $SR -c 4 -n -b 24 "$out" synth "$dur" sine "$f" sine "$f2" sine "$f3" sine "$f4" \
        remix 1v0.55,2v0.25,3v0.12,4v0.05 fade l 0.004 "$dur" "$(calc "$dur - 0.004")" vol "$gain"
}

# Felt piano: a pluck doubled with a decaying sine and its octave, softened.
ins_piano() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} v=() f
    for f in $(hz "$notes"); do v+=(pluck "$f" sine "$f" sine "$(calc "$f * 2")"); done
    local w="" i=1 n=${#v[@]}
    n=$((n / 2))
    while [ $i -le $n ]; do
        case $(( (i - 1) % 3 )) in 0) w+="${i}v0.5," ;; 1) w+="${i}v0.35," ;; 2) w+="${i}v0.08," ;; esac
        i=$((i + 1))
    done
    "${SOXR[@]}" -r $SR -c $n -n -b 24 "$out" synth "$dur" "${v[@]}" remix "${w%,}" \
        lowpass 2400 fade l 0.006 "$dur" "$(calc "$dur - 0.006")" vol "$gain"
}

# Round bass: sine plus a touch of triangle, low-passed.
ins_bass() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} f
    f=$(hz "$notes"); f=${f%% *}
    "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$out" synth "$dur" sine "$f" triangle "$f" remix 1v0.8,2v0.3 \
        lowpass 350 fade h 0.04 "$dur" "$(calc "$dur * 0.5")" vol "$gain"
}

# Soft lead (flute-like): sine with its octave, a breath of noise, slow attack.
ins_lead() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} f
    f=$(hz "$notes"); f=${f%% *}
    "${SOXR[@]}" -r $SR -c 3 -n -b 24 "$out" synth "$dur" sine "$f" sine "$(calc "$f * 2")" pinknoise \
        remix 1v0.6,2v0.12,3v0.02 lowpass 2500 tremolo 5 8 \
        fade q "$(calc "$dur * 0.25")" "$dur" "$(calc "$dur * 0.4")" vol "$gain"
}

# ---- Arranging ----------------------------------------------------------------------------------

# render INSTR DURATION NOTES [GAIN]: renders (once; cached) and sets REPLY to the file.
render() {
    local key="$1_$2_$3_${4:-1}"
    key=${key//[^A-Za-z0-9_.#+-]/_}
    REPLY="$WORK/cache/$key.wav"
    [ -f "$REPLY" ] || { if [ "$3" = r ]; then silence "$REPLY" "$2"; else "ins_$1" "$REPLY" "$2" "$3" "${4:-1}"; fi; }
}

# line OUT INSTR BEAT "NOTES:BEATS …" [GAIN]: a monophonic line, one token after another
# (NOTES may be a '+' chord; "r" is a rest). Each note sounds for its own length.
line() {
    local out=$1 instr=$2 beat=$3 tokens=$4 gain=${5:-1} files=() t notes beats
    for t in $tokens; do
        notes=${t%%:*}; beats=${t##*:}
        render "$instr" "$(calc "$beats * $beat")" "$notes" "$gain"
        files+=("$REPLY")
    done
    "${SOXR[@]}" "${files[@]}" "$out"
    check_fits "$out"
}

# check_fits FILE: a warning when an arranged layer runs past the loop length, read from the
# calling track's own variable "len".
check_fits() {
    local d; d=$(soxi -D "$1")
    if awk "BEGIN { exit !(${len:-0} > 0 && $d > ${len:-0} + 0.01) }"; then
        log "warning: $(basename "$1") lasts $d s, longer than the loop (${len:-0} s)"
    fi
}

# place OUT "FILE@SECONDS" …: mixes files, each starting at its time, at their own levels.
place() {
    local out=$1; shift
    local args=() e f t batch=() parts=() i=0
    # sox opens every input at once: mix in groups of 40.
    while [ $# -gt 0 ]; do
        batch=()
        while [ $# -gt 0 ] && [ ${#batch[@]} -lt 120 ]; do
            e=$1; shift; f=${e%@*}; t=${e##*@}
            batch+=(-v 1 "|sox -R -V1 \"$f\" -p pad $t")
        done
        tmpf place.wav; parts+=("$REPLY")
        if [ ${#batch[@]} -eq 3 ]; then "${SOXR[@]}" "$f" -b 24 "$REPLY" pad "$t"
        else "${SOXR[@]}" -m "${batch[@]}" -b 24 "$REPLY"; fi
    done
    if [ ${#parts[@]} -eq 1 ]; then mv "${parts[0]}" "$out"
    else
        args=(); for f in "${parts[@]}"; do args+=(-v 1 "$f"); done
        "${SOXR[@]}" -m "${args[@]}" -b 24 "$out"
    fi
}

# chords OUT INSTR BEAT OVERLAP "NOTES:BEATS …" [GAIN]: chords in a row, each held OVERLAP seconds
# into the next so that slow envelopes cross-fade.
chords() {
    local out=$1 instr=$2 beat=$3 over=$4 tokens=$5 gain=${6:-1} ev=() t notes beats pos=0 d
    for t in $tokens; do
        notes=${t%%:*}; beats=${t##*:}
        d=$(calc "$beats * $beat")
        if [ "$notes" != r ]; then
            render "$instr" "$(calc "$d + $over")" "$notes" "$gain"
            ev+=("$REPLY@$pos")
        fi
        pos=$(calc "$pos + $d")
    done
    place "$out" "${ev[@]}"
}

# mix OUT "FILE:GAIN" …: sums files at their gains (times 0.6 for headroom; the master
# normalises afterwards).
mix() {
    local out=$1; shift
    local args=() e
    for e in "$@"; do args+=(-v "$(calc "${e##*:} * 0.6")" "${e%:*}"); done
    "${SOXR[@]}" -m "${args[@]}" -b 24 "$out"
}

# loop_xfade IN OUT LENGTH FADE: a seamless loop of LENGTH seconds from a continuous sound at
# least LENGTH+FADE long: its tail after LENGTH fades out over the head as the head fades in.
loop_xfade() {
    local in=$1 out=$2 len=$3 x=$4 head tail
    tmpf head.wav; head=$REPLY; tmpf tail.wav; tail=$REPLY
    "${SOXR[@]}" "$in" -b 24 "$head" trim 0 "$len" fade q "$x"
    "${SOXR[@]}" "$in" -b 24 "$tail" trim "$len" "$x" fade q 0 "$x" "$x"
    "${SOXR[@]}" -m -v 1 "$head" -v 1 "$tail" -b 24 "$out"
}

# fold IN OUT LENGTH: wraps whatever rings on after LENGTH back onto the start (a circular
# buffer), so the end of the file runs on into its beginning without a seam.
fold() {
    local in=$1 out=$2 len=$3 head tail total
    total=$(soxi -D "$in")
    if awk "BEGIN { exit !($total > $len + 0.001) }"; then
        tmpf fhead.wav; head=$REPLY; tmpf ftail.wav; tail=$REPLY
        "${SOXR[@]}" "$in" -b 24 "$head" trim 0 "$len"
        "${SOXR[@]}" "$in" -b 24 "$tail" trim "$len"
        "${SOXR[@]}" -m -v 1 "$head" -v 1 "$tail" -b 24 "$out"
    else
        "${SOXR[@]}" "$in" -b 24 "$out" pad 0 "$(calc "$len - $total")"
    fi
}

# master IN NAME LENGTH [RMS_DB] [REVERB]: stereo reverb, fold to a loop of LENGTH seconds, bring
# the loudness to RMS_DB (dBFS, default -18) under a limiter, peaks at most -1.5 dBFS, encode
# resources/audio/NAME.mp3 (joint stereo, 80 kbps, 32 kHz).
master() {
    local in=$1 name=$2 len=$3 target=${4:--18} rev=${5:-60 50 100 100 20 -3} wet folded rms gain
    tmpf wet.wav; wet=$REPLY; tmpf folded.wav; folded=$REPLY
    # shellcheck disable=SC2086
    "${SOXR[@]}" "$in" -b 24 -c 2 "$wet" pad 0 8 remix 1 1 reverb $rev
    fold "$wet" "$folded" "$len"
    rms=$(sox "$folded" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    gain=$(calc "$target - ($rms) + 1.5")
    "${SOXR[@]}" "$folded" -b 16 "$WORK/tmp/$name.wav" gain -l "$gain" gain -1.5
    mkdir -p "$AUDIO_OUT"
    lame --quiet --noreplaygain -m j -b 80 --resample 32 -q 2 --tt "$name" --ta Vesperholm \
        "$WORK/tmp/$name.wav" "$AUDIO_OUT/$name.mp3"
}

# master_sound IN NAME [PEAK_DB]: a short interface sound, mono, no looping.
master_sound() {
    local in=$1 name=$2 peak=${3:--3}
    "${SOXR[@]}" "$in" -b 16 "$WORK/tmp/$name.wav" norm "$peak"
    mkdir -p "$AUDIO_OUT"
    lame --quiet --noreplaygain -m m -b 64 -q 2 --tt "$name" --ta Vesperholm \
        "$WORK/tmp/$name.wav" "$AUDIO_OUT/$name.mp3"
}

# noise_bed OUT LENGTH COLOUR EFFECTS…: a continuous noise layer, already looped to LENGTH.
noise_bed() {
    local out=$1 len=$2 colour=$3; shift 3
    local raw; tmpf noise.wav; raw=$REPLY
    "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$raw" synth "$(calc "$len + 4")" "$colour" vol 0.4 "$@"
    loop_xfade "$raw" "$out" "$len" 4
}

# drone OUT LENGTH NOTES EFFECTS…: a held tone (saw pair and sub sine), looped to LENGTH.
drone() {
    local out=$1 len=$2 notes=$3; shift 3
    local raw v=() f; tmpf drone.wav; raw=$REPLY
    for f in $(hz "$notes"); do v+=(sawtooth "$f"); done
    for f in $(hz "$notes" 9); do v+=(sawtooth "$f"); done
    for f in $(hz "$notes" -1200); do v+=(sine "$f"); done
    "${SOXR[@]}" -r $SR -c ${#v[@]} -n -b 24 "$raw" synth "$(calc "$len + 4")" "${v[@]}" remix - "$@"
    loop_xfade "$raw" "$out" "$len" 4
}

# ---- Note helpers -------------------------------------------------------------------------------

# up NOTES OCTAVES: the notes ('+' joined) moved by whole octaves.
up() {
    local out="" n
    for n in ${1//+/ }; do out+="${n%?}$(( ${n: -1} + $2 ))+"; done
    REPLY=${out%+}
}

# arp CHORDS STEPS_PER_CHORD STEP_BEATS DENSITY [OCTAVES] [MODE]: tokens of an arpeggio over
# chords ('+' joined notes, space separated), a note on each step with DENSITY percent chance
# (the first step of a chord always sounds). MODE "up" walks the chord upwards, "random" picks.
arp() {
    local chords=$1 steps=$2 sb=$3 dens=$4 oct=${5:-1} mode=${6:-up} out="" c i tones=()
    for c in $chords; do
        up "$c" "$oct"; IFS=+ read -r -a tones <<<"$REPLY"
        for ((i = 0; i < steps; i++)); do
            rng 100
            if [ $i -eq 0 ] || [ "$REPLY" -lt "$dens" ]; then
                if [ "$mode" = up ]; then out+="${tones[$((i % ${#tones[@]}))]}:$sb "
                else rng ${#tones[@]}; out+="${tones[$REPLY]}:$sb "; fi
            else
                out+="r:$sb "
            fi
        done
    done
    REPLY=$out
}

# roots CHORDS BEATS [OCTAVES]: the lowest note of each chord held for BEATS, as tokens.
roots() {
    local out="" c
    for c in $1; do up "${c%%+*}" "${3:-0}"; out+="$REPLY:$2 "; done
    REPLY=$out
}

# with_beats CHORDS BEATS: chords as tokens of BEATS each.
with_beats() {
    local out="" c
    for c in $1; do out+="$c:$2 "; done
    REPLY=$out
}

# Percussive sounds for the tension and noise tracks.
ins_tick() {   # a clock tick / relay click
    local out=$1 dur=$2 notes=$3 gain=${4:-1} f
    f=$(hz "$notes"); f=${f%% *}
    "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$out" synth 0.05 sine "$f" whitenoise remix 1v0.35,2v0.35 \
        highpass 900 fade l 0 0.05 0.05 pad 0 "$(calc "$dur - 0.05")" vol "$gain"
}
ins_thump() {  # a heartbeat-like low thump with a falling pitch
    local out=$1 dur=$2 notes=$3 gain=${4:-1} f
    f=$(hz "$notes"); f=${f%% *}
    "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$out" synth 0.35 sine "$f:$(calc "$f * 0.6")" \
        lowpass 180 fade h 0.01 0.35 0.3 pad 0 "$(calc "$dur - 0.35")" vol "$gain"
}

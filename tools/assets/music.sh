#!/usr/bin/env bash
# The game's music and interface sounds, composed with sox (see synth.sh) and encoded with lame
# into resources/audio/<name>.mp3. Every track is a seamless loop: notes and reverb that ring on
# past the end are folded back onto the start, and held drones and noise cross-fade tail into head.
#
#   tools/assets/music.sh [NAME…]     # all tracks, or only the named ones ("amb 01", menuTheme…)
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/lib.sh"
source "$HERE/synth.sh"

# Each track works in its own scratch folder: T is its path.
begin() { T="$WORK/track-$1"; T=${T// /_}; mkdir -p "$T"; rng_seed "$2"; log "audio: $1"; }

# ---- Ambient: calm, a little uneasy ------------------------------------------------------------

# "amb 01" (D minor, 60 bpm, 64 s): a slow pad, a scattered harp, low roots, wind.
track_amb01() {
    begin "amb 01" 101
    local beat=1 len=64
    local ch="D3+F3+A3+E4 Bb2+D3+F3+A3 G2+Bb2+D3+A3 A2+D3+E3+G3 D3+F3+A3+E4 F2+A2+C3+E3 C3+E3+G3+D4 A2+D3+E3+A3"
    ch="$ch $ch"
    with_beats "$ch" 4; chords "$T/pad.wav" pad $beat 3 "$REPLY" 0.5
    arp "$ch" 8 0.5 45 1 random; line "$T/harp.wav" pluck $beat "$REPLY" 0.35
    roots "$ch" 4 -1; line "$T/bass.wav" bass $beat "$REPLY" 0.35
    # A bell now and then, on the dorian sixth and the ninth: the unease.
    local ev=() i t n
    for ((i = 0; i < 7; i++)); do
        rng 60; t=$((REPLY + 2)); rng_pick B5 E6 A5 F5 B5 D6; n=$REPLY
        render bell 5 "$n" 0.12; ev+=("$REPLY@$t")
    done
    place "$T/bells.wav" "${ev[@]}"
    noise_bed "$T/wind.wav" $len pinknoise bandpass 420 300 tremolo 0.0625 60 lowpass 900
    mix "$T/mix.wav" "$T/pad.wav:1" "$T/harp.wav:1" "$T/bass.wav:1" "$T/bells.wav:1" "$T/wind.wav:0.35"
    master "$T/mix.wav" "amb 01" $len -19
}

# "amb 02" (E phrygian, 50 bpm, 72 s): fog over the sea, waves, distant bells, a low E held.
track_amb02() {
    begin "amb 02" 102
    local beat=1.2 len=72
    local ch="E3+G3+B3+F#4 F2+A2+C3+E3+B3 E3+G3+B3+F#4 E2+D3+F#3+A3 C3+E3+G3+B3 B2+E3+F#3+A3 E3+G3+B3+F#4 F2+A2+C3+E3 A2+C3+E3+B3 B2+E3+F#3+A3"
    with_beats "$ch" 6; PAD_LP=1000 chords "$T/pad.wav" pad $beat 4 "$REPLY" 0.55
    local ev=() i n
    for ((i = 0; i < 60; i += 3)); do
        rng 100; [ "$REPLY" -lt 45 ] || continue
        rng_pick E5 B5 G5 F5 F#5 E6 B4; n=$REPLY
        render bell 6 "$n" 0.1; ev+=("$REPLY@$(calc "$i * $beat")")
    done
    place "$T/bells.wav" "${ev[@]}"
    drone "$T/drone.wav" $len E2 lowpass 260 tremolo 0.125 20
    noise_bed "$T/sea.wav" $len brownnoise lowpass 500 tremolo 0.0833 75 highpass 60
    mix "$T/mix.wav" "$T/pad.wav:1" "$T/bells.wav:1" "$T/drone.wav:0.12" "$T/sea.wav:0.5"
    master "$T/mix.wav" "amb 02" $len -19 "70 60 100 100 30 -2"
}

# "amb 03" (A minor, 72 bpm, 80 s): an empty ward; a clock ticks, a soft flute remembers a tune.
track_amb03() {
    begin "amb 03" 103
    local beat=0.8333 len=80
    local ch="A2+C3+E3+G3 F2+A2+C3+E3 G2+C3+E3+G3 E2+B2+D3+G3 D3+F3+A3+E4 A2+C3+E3+G3 Bb2+D3+F3+A3+E4 E2+A2+B2+D3 A2+C3+E3+G3 F2+A2+C3+E3 D3+F3+A3+C4 E2+G#2+B2+D3"
    with_beats "$ch" 8; chords "$T/pad.wav" pad $beat 3 "$REPLY" 0.5
    line "$T/flute.wav" lead $beat "r:8 E5:3 D5:1 C5:4 r:8 A4:3 B4:1 C5:2 B4:2 r:8 G4:4 A4:4 \
        r:16 E5:3 F5:1 E5:2 D5:2 C5:6 r:2 B4:4 A4:4 D5:3 C5:1 B4:4" 0.16
    local ticks="" i
    for ((i = 0; i < 96; i++)); do ticks+="C7:1 "; done
    line "$T/clock.wav" tick $beat "$ticks" 0.05
    roots "$ch" 8 -1; line "$T/bass.wav" bass $beat "$REPLY" 0.3
    noise_bed "$T/room.wav" $len brownnoise lowpass 300 tremolo 0.05 30
    mix "$T/mix.wav" "$T/pad.wav:1" "$T/flute.wav:1" "$T/clock.wav:1" "$T/bass.wav:1" "$T/room.wav:0.25"
    master "$T/mix.wav" "amb 03" $len -19
}

# ---- Noise: static, radio, distorted drones ----------------------------------------------------

# crackle OUT LENGTH CLICKS_PER_SECOND GAIN: random clicks of varied loudness and colour.
crackle() {
    local out=$1 len=$2 rate=$3 gain=$4 ev=() t=0 n i
    n=$(awk "BEGIN { print int($len * $rate) }")
    for ((i = 0; i < n; i++)); do
        rng $((len * 1000)); t=$(calc "$REPLY / 1000")
        rng_pick C7 G6 E7 A6 C8; render tick 0.05 "$REPLY" "$gain"; ev+=("$REPLY@$t")
    done
    place "$T/crackle-raw.wav" "${ev[@]}"
    fold "$T/crackle-raw.wav" "$out" "$len"
}

# "noise 01" (48 s): radio hiss, mains hum, and a chord drifting in and out as if half tuned.
track_noise01() {
    begin "noise 01" 201
    local len=48
    noise_bed "$T/hiss.wav" $len pinknoise highpass 800 bandpass 2600 2000 tremolo 6.3 25 tremolo 0.5 40
    drone "$T/hum.wav" $len "G1" lowpass 400 highpass 45
    crackle "$T/crackle.wav" $len 5 0.5
    PAD_LP=900 chords "$T/station.wav" pad 1 4 "r:8 D3+F3+A3+C4:12 r:8 Bb2+D3+F3+A3:12 r:8" 0.6
    "${SOXR[@]}" "$T/station.wav" -b 24 "$T/radio.wav" highpass 300 lowpass 2400 tremolo 0.7 60 overdrive 6
    mix "$T/mix.wav" "$T/hiss.wav:0.7" "$T/hum.wav:0.08" "$T/crackle.wav:1" "$T/radio.wav:0.35"
    master "$T/mix.wav" "noise 01" $len -21 "30 50 60 60 0 -6"
}

# "noise 02" (56 s): a distorted drone on a tritone, beating and flanged, over thin static.
track_noise02() {
    begin "noise 02" 202
    local len=56
    drone "$T/drone.wav" $len "C2+F#2" overdrive 14 lowpass 1200 flanger 3 2 0 71 0.2 sin tremolo 0.143 35
    drone "$T/high.wav" $len "F#4+G4" lowpass 2000 tremolo 0.25 80
    noise_bed "$T/static.wav" $len whitenoise highpass 3000 tremolo 11 50
    crackle "$T/crackle.wav" $len 2 0.4
    mix "$T/mix.wav" "$T/drone.wav:0.35" "$T/high.wav:0.05" "$T/static.wav:0.25" "$T/crackle.wav:1"
    master "$T/mix.wav" "noise 02" $len -21 "40 60 80 80 0 -6"
}

# "noise 03" (45 s): someone turning a tuning dial: whistles glide, static bursts, a faint signal.
track_noise03() {
    begin "noise 03" 203
    local len=45 ev=() i t a b d
    noise_bed "$T/static.wav" $len pinknoise highpass 500 lowpass 5000 tremolo 3.1 45
    for ((i = 0; i < 14; i++)); do
        rng $((len - 2)); t=$REPLY; rng 1600; a=$((REPLY + 300)); rng 1600; b=$((REPLY + 300)); rng 3; d=$((REPLY + 1))
        "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$T/w$i.wav" synth $d sine $a:$b fade q 0.2 $d 0.4 vol 0.05
        ev+=("$T/w$i.wav@$t")
    done
    for ((i = 0; i < 10; i++)); do
        rng $((len - 1)); t=$REPLY; rng 3000; a=$((REPLY + 500))
        "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$T/s$i.wav" synth 0.8 whitenoise bandpass $a 800 fade h 0.02 0.8 0.4 vol 0.4
        ev+=("$T/s$i.wav@$t")
    done
    place "$T/dial-raw.wav" "${ev[@]}"
    fold "$T/dial-raw.wav" "$T/dial.wav" $len
    # A far signal: short and long beeps, three and three and three.
    line "$T/morse.wav" lead 0.12 "r:40 A5:1 r:1 A5:1 r:1 A5:1 r:3 A5:3 r:1 A5:3 r:1 A5:3 r:3 A5:1 r:1 A5:1 r:1 A5:1 r:58" 0.5
    "${SOXR[@]}" "$T/morse.wav" -b 24 "$T/morse-far.wav" bandpass 880 300 repeat 2
    mix "$T/mix.wav" "$T/static.wav:0.6" "$T/dial.wav:1" "$T/morse-far.wav:0.12"
    master "$T/mix.wav" "noise 03" $len -21 "30 50 60 60 0 -6"
}

# "noise 04" (50 s): mains hum and crackle; a voice-like formant tries to speak through it.
track_noise04() {
    begin "noise 04" 204
    local len=50 ev=() i t d f
    "${SOXR[@]}" -r $SR -c 3 -n -b 24 "$T/hum-raw.wav" synth $((len + 4)) sawtooth 50 sine 100 sine 150 \
        remix 1v0.3,2v0.5,3v0.2 lowpass 400
    loop_xfade "$T/hum-raw.wav" "$T/hum.wav" $len 4
    crackle "$T/crackle.wav" $len 9 0.6
    for ((i = 0; i < 9; i++)); do
        rng $((len - 3)); t=$REPLY; rng 3; d=$((REPLY + 1)); rng 60; f=$((REPLY + 95))
        "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$T/v$i.wav" synth $d sawtooth $f:$((f - 12)) sawtooth $((f * 2 + 3)) remix - \
            bandpass 750 200 bandpass 1150 300 tremolo 7 60 fade q 0.3 $d 0.6 vol 0.5
        ev+=("$T/v$i.wav@$t")
    done
    place "$T/voice-raw.wav" "${ev[@]}"
    fold "$T/voice-raw.wav" "$T/voice.wav" $len
    noise_bed "$T/hiss.wav" $len whitenoise lowpass 7000 highpass 1500
    mix "$T/mix.wav" "$T/hum.wav:0.12" "$T/crackle.wav:1" "$T/voice.wav:0.7" "$T/hiss.wav:0.12"
    master "$T/mix.wav" "noise 04" $len -21 "35 50 70 70 0 -6"
}

# "noise 05" (60 s): static that breathes in pulses, a slow heartbeat under it, a minor swell.
track_noise05() {
    begin "noise 05" 205
    local len=60 beats="" i
    noise_bed "$T/static.wav" $len whitenoise bandpass 3000 2500 tremolo 1.5 85 tremolo 0.1 40
    for ((i = 0; i < 60; i++)); do beats+="A1:0.35 A1:0.65 "; done
    line "$T/heart.wav" thump 1 "$beats" 0.9
    PAD_LP=800 chords "$T/swell.wav" dark 1 6 "B2+D3+F#3:20 r:10 G2+B2+D3+F#3:20 r:10" 0.6
    crackle "$T/crackle.wav" $len 3 0.4
    mix "$T/mix.wav" "$T/static.wav:0.35" "$T/heart.wav:0.6" "$T/swell.wav:0.6" "$T/crackle.wav:1"
    master "$T/mix.wav" "noise 05" $len -21 "40 50 80 80 0 -6"
}

# ---- Good: warm major keys ---------------------------------------------------------------------

# "good 01" (C major, 80 bpm, 60 s): morning light; rising harp arpeggios, warm pad, a bell tune.
track_good01() {
    begin "good 01" 301
    local beat=0.75 len=60
    local ch="C3+G3+C4+E4 B2+G3+D4+G4 A2+E3+A3+C4 F2+C3+F3+A3 C3+G3+C4+E4 G2+D3+G3+B3 F2+C3+F3+A3 G2+D3+G3+B3 \
        A2+E3+A3+C4 E2+B2+E3+G3 F2+C3+F3+A3 C3+G3+C4+E4 D3+A3+D4+F4 G2+D3+G3+B3 C3+G3+C4+E4 G2+D3+F3+B3 \
        F2+C3+F3+A3 G2+D3+G3+B3 E2+B2+E3+G#3 A2+E3+A3+C4"
    with_beats "$ch" 4; chords "$T/pad.wav" warm $beat 1.5 "$REPLY" 0.5
    arp "$ch" 8 0.5 100 1 up; line "$T/harp.wav" pluck $beat "$REPLY" 0.3
    roots "$ch" 4 -1; line "$T/bass.wav" bass $beat "$REPLY" 0.4
    line "$T/bells.wav" bell $beat "r:16 E5:2 G5:2 C6:4 B5:2 G5:2 A5:4 r:16 F5:2 A5:2 G5:4 E5:4 D5:8 r:12" 0.14
    mix "$T/mix.wav" "$T/pad.wav:1" "$T/harp.wav:1" "$T/bass.wav:1" "$T/bells.wav:1"
    master "$T/mix.wav" "good 01" $len -18 "50 50 90 100 10 -3"
}

# "good 02" (F major waltz, 75 bpm, 60 s): a felt piano in three, a soft flute on top.
track_good02() {
    begin "good 02" 302
    local beat=0.8 len=60 bars="" c
    local ch="F2+C3+A3 G2+D3+Bb3 A2+E3+C4 Bb2+F3+D4 C3+G3+E4 F2+C3+A3 D2+A2+F3 C3+G3+E4 \
        Bb2+F3+D4 C3+G3+E4 A2+E3+C4 D2+A2+F3 G2+D3+Bb3 C3+G3+E4 F2+C3+A3 Bb2+F3+D4 \
        G2+D3+Bb3 C3+G3+E4 F2+C3+A3 C3+G3+Bb3+E4 F2+C3+A3 Bb2+F3+D4 G2+D3+Bb3 C3+G3+E4 C3+F3+A3"
    for c in $ch; do
        local n; IFS=+ read -r -a n <<<"$c"
        bars+="${n[0]}:1 ${n[1]}+${n[2]}:1 ${n[1]}+${n[2]}:1 "
    done
    line "$T/piano.wav" piano $beat "$bars" 0.5
    with_beats "$ch" 3; PAD_LP=900 chords "$T/pad.wav" warm $beat 1.5 "$REPLY" 0.3
    line "$T/flute.wav" lead $beat "r:12 A4:2 C5:1 F5:3 E5:2 D5:1 C5:3 r:3 D5:2 E5:1 F5:2 G5:1 A5:3 G5:3 r:6 \
        F5:2 E5:1 D5:3 C5:2 A4:1 C5:3 r:3 Bb4:2 A4:1 G4:3 A4:3 r:6" 0.12
    mix "$T/mix.wav" "$T/piano.wav:1" "$T/pad.wav:1" "$T/flute.wav:1"
    master "$T/mix.wav" "good 02" $len -18 "50 60 80 100 10 -3"
}

# "good 03" (G major, 90 bpm, 64 s): hope; strummed chords on one and three, a bell melody.
track_good03() {
    begin "good 03" 303
    local beat=0.6667 len=64 strum="" c
    local ch="G2+D3+G3+B3 D3+A3+D4+F#4 E3+B3+E4+G4 C3+G3+C4+E4 G2+D3+G3+B3 D3+A3+D4+F#4 C3+G3+C4+E4 D3+A3+D4+F#4 \
        E3+B3+E4+G4 B2+F#3+B3+D4 C3+G3+C4+E4 G2+D3+G3+B3 A2+E3+A3+C4 D3+A3+D4+F#4 C3+G3+C4+E4 D3+A3+C4+F#4 \
        G2+D3+G3+B3 E3+B3+E4+G4 C3+G3+C4+E4 D3+A3+D4+F#4 G2+D3+G3+B3 C3+G3+C4+E4 A2+E3+A3+C4 D3+A3+C4+F#4"
    for c in $ch; do strum+="$c:2 $c:1 $c:1 "; done
    line "$T/strum.wav" pluck $beat "$strum" 0.25
    with_beats "$ch" 4; chords "$T/pad.wav" warm $beat 1.2 "$REPLY" 0.35
    roots "$ch" 4 -1; line "$T/bass.wav" bass $beat "$REPLY" 0.4
    line "$T/bells.wav" bell $beat "r:16 B5:2 A5:1 G5:1 D6:4 B5:2 G5:2 E5:4 r:8 G5:2 A5:2 B5:4 A5:4 F#5:4 r:4 \
        D6:2 C6:1 B5:1 A5:4 G5:2 A5:2 B5:4 r:4 E6:2 D6:2 B5:4 A5:3 G5:1 G5:4" 0.13
    mix "$T/mix.wav" "$T/strum.wav:1" "$T/pad.wav:1" "$T/bass.wav:1" "$T/bells.wav:1"
    master "$T/mix.wav" "good 03" $len -18 "50 50 90 100 10 -3"
}

# "good 04" (D lydian, 60 bpm, 64 s): a dream of the mainland; bell arpeggios over a wide pad.
track_good04() {
    begin "good 04" 304
    local beat=1 len=64
    local ch="D3+A3+C#4+E4+F#4 E3+B3+D4+G#4 B2+F#3+A3+D4 G2+D3+F#3+B3 D3+A3+C#4+E4+F#4 E3+B3+D4+G#4 A2+E3+G3+C#4 A2+E3+A3+D4 \
        D3+A3+C#4+E4+F#4 E3+B3+D4+G#4 F#3+C#4+E4+A4 G2+D3+F#3+B3 E3+G#3+B3+D4 G2+D3+F#3+A3 A2+E3+A3+C#4 A2+D3+E3+G3"
    with_beats "$ch" 4; PAD_LP=1300 chords "$T/pad.wav" warm $beat 2.5 "$REPLY" 0.45
    arp "$ch" 8 0.5 70 1 up; line "$T/bells.wav" bell $beat "$REPLY" 0.08
    roots "$ch" 4 -1; line "$T/bass.wav" bass $beat "$REPLY" 0.3
    mix "$T/mix.wav" "$T/pad.wav:1" "$T/bells.wav:1" "$T/bass.wav:1"
    master "$T/mix.wav" "good 04" $len -18 "75 40 100 100 20 -1"
}

# ---- Bad: dissonant, low, tense ----------------------------------------------------------------

# "bad 01" (C minor, 60 s): a dark pad moving through the Neapolitan, a heartbeat, a high beating
# pair of tones a semitone apart.
track_bad01() {
    begin "bad 01" 401
    local beat=1 len=60 beats="" i
    local ch="C2+G2+Eb3+B3 Db2+Ab2+F3+C4 Ab1+Eb2+C3+G3 G1+D2+F3+Ab3+B3 C2+G2+Eb3+D4 Db2+F2+Ab2+C4 Bb1+F2+Db3+G3 G1+B1+F2+Ab2"
    with_beats "$ch" 7.5; chords "$T/pad.wav" dark $beat 3 "$REPLY" 0.6
    for ((i = 0; i < 40; i++)); do beats+="C2:0.45 C2:1.05 "; done
    line "$T/heart.wav" thump 1 "$beats" 0.8
    drone "$T/high.wav" $len "B5+C6" lowpass 3000 tremolo 0.0333 90
    noise_bed "$T/rumble.wav" $len brownnoise lowpass 150 tremolo 0.1 50
    mix "$T/mix.wav" "$T/pad.wav:1" "$T/heart.wav:0.7" "$T/high.wav:0.015" "$T/rumble.wav:0.5"
    master "$T/mix.wav" "bad 01" $len -18 "60 70 100 100 0 -3"
}

# "bad 02" (E phrygian, 100 bpm, 62.4 s): a low ostinato, E-E-F-E, under a pad sinking by
# semitones; a rumble.
track_bad02() {
    begin "bad 02" 402
    local beat=0.6 len=62.4 ost="" i
    local ch="E2+G2+B2+E3 Eb2+G2+B2+Eb3 D2+F2+A2+D3 Db2+E2+G2+Bb2 C2+Eb2+G2+C3 F2+Ab2+C3+F3 Bb1+D2+F2+Ab2 B1+D#2+F#2+A2+C3"
    with_beats "$ch" 13; chords "$T/pad.wav" dark $beat 2 "$REPLY" 0.55
    for ((i = 0; i < 26; i++)); do ost+="E2:1 E2:1 F2:1 E2:1 "; done
    line "$T/ostinato.wav" pluck $beat "$ost" 0.35
    "${SOXR[@]}" "$T/ostinato.wav" -b 24 "$T/ostinato-dark.wav" lowpass 700 overdrive 4
    noise_bed "$T/rumble.wav" $len brownnoise lowpass 120 tremolo 0.16 40
    mix "$T/mix.wav" "$T/pad.wav:1" "$T/ostinato-dark.wav:0.7" "$T/rumble.wav:0.5"
    master "$T/mix.wav" "bad 02" $len -18 "50 70 90 100 0 -4"
}

# "bad 03" (52 s): a tritone drone, metal struck in the dark, each blow drawn in backwards first.
track_bad03() {
    begin "bad 03" 403
    local len=52 ev=() i t n
    drone "$T/drone.wav" $len "Bb1+E2" lowpass 400 tremolo 0.0769 40 phaser 0.8 0.74 3 0.4 0.5 -t
    for ((i = 0; i < 6; i++)); do
        t=$((i * 8 + 3)); rng_pick C4 F#4 Db4 G4 B3; n=$REPLY
        render bell 6 "$n" 0.35; "${SOXR[@]}" "$REPLY" -b 24 "$T/hit$i.wav" pitch -30 lowpass 2500
        "${SOXR[@]}" "$T/hit$i.wav" -b 24 "$T/rev$i.wav" reverse trim 3 fade q 3 vol 0.4
        ev+=("$T/rev$i.wav@$t" "$T/hit$i.wav@$((t + 3))")
    done
    place "$T/metal-raw.wav" "${ev[@]}"
    fold "$T/metal-raw.wav" "$T/metal.wav" $len
    noise_bed "$T/air.wav" $len pinknoise bandpass 300 200 tremolo 0.0577 70
    mix "$T/mix.wav" "$T/drone.wav:0.3" "$T/metal.wav:1" "$T/air.wav:0.4"
    master "$T/mix.wav" "bad 03" $len -18 "80 60 100 100 40 -2"
}

# "bad 04" (F# minor, 120 bpm, 64 s): a clock running fast, a pad that keeps falling to C, a
# scraping sound.
track_bad04() {
    begin "bad 04" 404
    local beat=0.5 len=64 ticks="" i
    local ch="F#2+A2+C#3+F#3 G2+B2+D3+F3 F#2+A2+C#3+E3 C2+E2+G2+F#3 F#2+A2+C#3+F#3 D2+F2+Ab2+B2 C#2+G2+B2+E3 C2+F#2+Bb2+Eb3"
    with_beats "$ch" 16; chords "$T/pad.wav" dark $beat 2.5 "$REPLY" 0.55
    for ((i = 0; i < 64; i++)); do ticks+="G6:1 C7:1 "; done
    line "$T/clock.wav" tick $beat "$ticks" 0.12
    roots "$ch" 16 -1; line "$T/bass.wav" bass $beat "$REPLY" 0.4
    noise_bed "$T/scrape.wav" $len whitenoise bandpass 1800 300 flanger 0 3 -20 80 0.3 tri tremolo 0.125 95
    mix "$T/mix.wav" "$T/pad.wav:1" "$T/clock.wav:1" "$T/bass.wav:1" "$T/scrape.wav:0.08"
    master "$T/mix.wav" "bad 04" $len -18 "45 60 80 100 0 -4"
}

# ---- Menu theme and interface sounds -----------------------------------------------------------

# "menuTheme" (A minor, 55 bpm, 70.4 s): a melancholic piano tune over broken chords and a pad.
track_menuTheme() {
    begin "menuTheme" 501
    local beat=1.1 len=70.4 broken="" c
    local ch="A2+E3+A3+C4 F2+C3+F3+A3 C3+G3+C4+E4 G2+D3+G3+B3 A2+E3+A3+C4 F2+C3+F3+A3 D3+A3+D4+F4 E2+B2+E3+G#3 \
        F2+C3+F3+A3 G2+D3+G3+B3 E2+B2+E3+G3 A2+E3+A3+C4 D3+A3+D4+F4 A2+E3+A3+C4 B2+F3+A3+D4 E2+B2+D3+G#3"
    for c in $ch; do
        local n; IFS=+ read -r -a n <<<"$c"
        broken+="${n[0]}:1 ${n[1]}:1 ${n[2]}:1 ${n[3]}:1 ${n[1]}:1 ${n[2]}:1 ${n[3]}:1 ${n[2]}:1 "
    done
    line "$T/left.wav" piano "$(calc "$beat / 2")" "$broken" 0.3
    line "$T/right.wav" piano $beat "E5:2 C5:1 B4:1 A4:3 C5:1 G4:2 E5:1 D5:1 D5:3 r:1 \
        E5:2 A5:1 G5:1 F5:2 E5:1 C5:1 D5:2 F5:1 E5:1 B4:2 G#4:2 \
        A4:1 C5:1 F5:2 D5:1 G5:1 F5:1 E5:1 G5:2 E5:1 B4:1 C5:3 r:1 \
        F5:2 E5:1 D5:1 C5:2 B4:1 A4:1 A4:2 D5:2 B4:2 G#4:1 B4:1" 0.55
    with_beats "$ch" 4; PAD_LP=900 chords "$T/pad.wav" pad $beat 2 "$REPLY" 0.25
    roots "$ch" 4 -1; line "$T/bass.wav" bass $beat "$REPLY" 0.3
    mix "$T/mix.wav" "$T/left.wav:1" "$T/right.wav:1" "$T/pad.wav:1" "$T/bass.wav:1"
    master "$T/mix.wav" "menuTheme" $len -19 "55 50 90 100 15 -3"
}

# "answer" (0.35 s): a soft two-note chime.
sound_answer() {
    begin "answer" 601
    render bell 0.35 E6 0.5; local a=$REPLY
    render bell 0.3 B6 0.3
    place "$T/mix.wav" "$a@0" "$REPLY@0.04"
    "${SOXR[@]}" "$T/mix.wav" -b 24 "$T/soft.wav" lowpass 5000 trim 0 0.35 fade t 0 0.35 0.1
    master_sound "$T/soft.wav" answer -4
}

# "menuClick" (0.06 s): a short dry tick.
sound_menuClick() {
    begin "menuClick" 602
    "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$T/click.wav" synth 0.06 sine 1900 whitenoise remix 1v0.7,2v0.3 \
        highpass 600 lowpass 6000 fade l 0 0.06 0.055
    master_sound "$T/click.wav" menuClick -6
}

ALL=("amb 01" "amb 02" "amb 03" "noise 01" "noise 02" "noise 03" "noise 04" "noise 05"
     "good 01" "good 02" "good 03" "good 04" "bad 01" "bad 02" "bad 03" "bad 04"
     menuTheme answer menuClick)

run_one() {
    local fn=${1// /}
    case $fn in answer | menuClick) "sound_$fn" ;; *) "track_$fn" ;; esac
}

if [ $# -eq 0 ]; then set -- "${ALL[@]}"; fi
for name in "$@"; do run_one "$name"; done

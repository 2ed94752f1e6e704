#!/usr/bin/env bash
# The three tapes Robert hands over, read aloud from their transcripts in the string tables
# (espeak-ng), made to sound like old cassettes found in the hospital (sox) and encoded with lame
# into resources/audio/recordings/<lang>/<name>.mp3 (64 kbps mono, 32 kHz).
#
#   tools/assets/recordings.sh [NAME…]   # every tape in every language, or only the named ones
#                                        # (audiohelen, or ru/audiohelen for one language)
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/lib.sh"
source "$HERE/synth.sh"

# espeak-ng must see UTF-8 text, and perl below reads the Cyrillic keywords as characters.
export LC_ALL=C.UTF-8

TAPES=(audiohenry audiostacy audiohelen)
LANGS=(en ru)
# The person on each cassette; the doctor who made the tapes is the other voice.
declare -A PERSON=([audiohenry]=henry [audiostacy]=stacy [audiohelen]=helen)
# Voices: espeak-ng variant, pitch (0-99), words per minute (espeak's default is 175).
declare -A VOICE=(
    [doctor]="m3 40 150"  # a middle-aged man, tired and careful
    [henry]="croak 44 125" # a boy's voice that is nearly a man's, rough from years unused
    [stacy]="f2 88 155"    # a small child
    [helen]="f4 45 148"    # a woman, warm and a little low
)

# transcript FILE ID: the message's text as events, one a line, tab-separated:
#   say ROLE STYLE TEXT | pause SECONDS | hum | clank    (STYLE: plain or soft)
# ROLE is "doctor" or "person". The doctor made the tapes and speaks first on them, so the first
# speaker label on a tape is his and any other is the person's; unlabelled lines go on in the last
# voice (or the person's, as on Helen's tape, which she recorded alone). Lines in [brackets] are
# the transcriber's notes and are not spoken; (parentheses) are what is heard instead of words:
# silences, a hummed tune, a valve. Keywords for those are matched in every shipped language.
transcript() {
    perl -CSD -e '
        use strict; use warnings; use utf8;
        my ($file, $id) = @ARGV;
        open my $fh, "<", $file or die "$file: $!\n";
        my $xml = do { local $/; <$fh> };
        $xml =~ /<message\s+id="\Q$id\E"[^>]*>(.*?)<\/message>/s or die "$file: no message $id\n";
        my $msg = $1;
        my $text = "";
        if ($msg =~ /<translation(\s[^>]*)?>(.*?)<\/translation>/s) {
            my ($attr, $t) = ($1 // "", $2);
            die "$file: $id is obsolete\n" if $attr =~ /type="(?:obsolete|vanished)"/;
            $text = $t;
        }
        # An empty translation falls back to the source, as in the game.
        ($text) = $msg =~ /<source>(.*?)<\/source>/s if $text !~ /\S/;
        for ($text) {
            s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/\x27/g;
            s/&#x([0-9a-fA-F]+);/chr hex $1/ge; s/&#(\d+);/chr $1/ge; s/&amp;/&/g;
        }

        my (@ev, %role, $last, $para);
        my $pause = sub { push @ev, ["pause", sprintf "%.2f", shift] };
        my $direction = sub {
            my $d = shift;
            my $long = $d =~ /long|долг/i;
            if ($d =~ /humm|напев/i) { $pause->($long ? 2.5 : 1.2); push @ev, ["hum"]; $pause->(1.5) }
            elsif ($d =~ /clank|лязг/i) { $pause->(1.0); push @ev, ["clank"]; $pause->(1.4) }
            else { $pause->($long ? 4 : $d =~ /pause|пауз/i ? 1.3 : 2.4) }
        };
        my $say = sub {
            my ($who, $style, $t) = @_;
            $t =~ s/\s+/ /g; $t =~ s/^ | $//g;
            return unless $t =~ /\w/;
            # espeak spells "Mm" out as two letters: hum it instead.
            $t =~ s/\b[Mm]m+\b/[[m\x27m:]]/g;
            if (@ev && $ev[-1][0] eq "say") {
                $pause->($para ? 1.1 : $ev[-1][1] eq $who ? 0.45 : 0.8);
            }
            $para = 0;
            push @ev, ["say", $who, $style, $t];
        };

        for my $line (split /\n/, $text) {
            $line =~ s/\[[^\]]*\]//g;
            $line =~ s/^\s+|\s+$//g;
            if ($line eq "") { $para = 1; next }
            my ($who, $style) = ($last // "person", "plain");
            # A speaker label: "DOCTOR:", "A VOICE, rough and young…:", "ДОКТОР (очень тихо):".
            if ($line =~ /^([^:]+?)\s*:\s+(.*)$/) {
                my ($label, $rest) = ($1, $2);
                my @name;
                for my $w (split /\s+/, $label) {
                    last if $w =~ /\p{Ll}|^\(/;
                    push @name, $w;
                }
                my $name = join " ", @name;
                $name =~ s/[,;]+$//;
                if ((() = $name =~ /\p{Lu}/g) >= 2) {
                    my $first = !%role;
                    $role{$name} //= $first ? "doctor" : "person";
                    $who = $role{$name};
                    $style = "soft" if $label =~ /\([^)]*(?:quiet|тих)/i;
                    $line = $rest;
                }
            }
            $last = $who;
            for my $part (split /(\([^)]*\))/, $line) {
                if ($part =~ /^\((.*)\)$/) { $direction->($1) } else { $say->($who, $style, $part) }
            }
        }
        print join("\t", @$_), "\n" for @ev;
    ' "$1" "$2"
}

# speak OUT LANG VOICE STYLE TEXT: one utterance, mono at $SR, peaks at -3 dBFS (soft: -10).
speak() {
    local out=$1 lang=$2 voice=$3 style=$4 text=$5 variant pitch rate raw txt
    read -r variant pitch rate <<<"${VOICE[$voice]}"
    # Said very quietly: slower, and 7 dB down.
    [ "$style" = soft ] && rate=$((rate - 15))
    tmpf say.txt; txt=$REPLY; tmpf say.wav; raw=$REPLY
    printf '%s\n' "$text" >"$txt"
    espeak-ng -v "$lang+$variant" -p "$pitch" -s "$rate" -w "$raw" -f "$txt"
    if [ "$style" = soft ]; then "${SOXR[@]}" "$raw" -r $SR -b 24 "$out" norm -3 gain -7
    else "${SOXR[@]}" "$raw" -r $SR -b 24 "$out" norm -3; fi
}

# A low hummed voice, nasal ("mmm"): two close saws through a narrow low band.
ins_hum() {
    local out=$1 dur=$2 notes=$3 gain=${4:-1} f
    f=$(hz "$notes"); f=${f%% *}
    "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$out" synth "$dur" sawtooth "$f" sawtooth "$(calc "$f * 1.004")" \
        remix - lowpass 900 lowpass 900 equalizer 280 1q 6 equalizer 1000 1q -8 \
        fade q 0.09 "$dur" 0.14 vol "$gain"
}

# wobble FREQUENCY DEPTH_MS …: effects that bend the pitch (a delay line swept by a triangle,
# the dry sound left out). sox's sine sweep glitches once a cycle and its delay moves in whole
# samples, so the sweep runs at four times the rate, which keeps it clean.
wobble() {
    REPLY="rate $((SR * 4))"
    while [ $# -gt 0 ]; do REPLY+=" chorus 0 1 25 1 $1 $2 -t"; shift 2; done
    REPLY+=" rate $SR"
}

# The tune about the boat and the moon, hummed low: the first phrase of the flute's tune in
# "amb 03", two octaves down, with a little vibrato.
hum() {
    line "$T/hum-raw.wav" hum 0.45 "E3:3 D3:1 C3:4 r:1 A2:3 B2:1 C3:2 B2:2 r:1 G2:4 A2:6" 0.5
    wobble 4.9 0.15
    # shellcheck disable=SC2086
    "${SOXR[@]}" "$T/hum-raw.wav" -b 24 "$1" $REPLY norm -3 gain -6
}

# A valve clanking somewhere in the boiler room: a struck pipe, a little reverb, well back.
clank() {
    "${SOXR[@]}" -r $SR -c 4 -n -b 24 "$T/clank-ring.wav" synth 1.2 sine 212 sine 583 sine 1297 sine 2210 \
        remix 1v0.4,2v0.35,3v0.2,4v0.1 fade l 0.002 1.2 1.15
    "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$T/clank-hit.wav" synth 0.04 whitenoise lowpass 3000 fade l 0 0.04 0.038
    "${SOXR[@]}" -m "$T/clank-ring.wav" "$T/clank-hit.wav" -b 24 "$1" pad 0 0.6 reverb 50 50 60 norm -3 gain -10
}

# The room each tape was made in, from its heading, recorded under the voices: bed_NAME OUT LENGTH.
bed_audiohenry() {  # the roar of a boiler room
    "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$1" synth "$2" brownnoise pinknoise remix 1v0.8,2v0.15 \
        lowpass 700 tremolo 0.17 25 norm -3
}
bed_audiostacy() {  # pipes humming
    "${SOXR[@]}" -r $SR -c 3 -n -b 24 "$1" synth "$2" sawtooth 117 sawtooth 117.6 brownnoise \
        remix 1v0.4,2v0.4,3v0.3 lowpass 800 tremolo 0.13 35 norm -3
}
bed_audiohelen() {  # a boat's engine and waves
    "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$T/engine.wav" synth "$2" sawtooth 44 brownnoise remix 1v0.6,2v0.4 \
        lowpass 600 tremolo 9.5 55
    "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$T/waves.wav" synth "$2" brownnoise bandpass 700 600 tremolo 0.11 85
    "${SOXR[@]}" -m -v 0.7 "$T/engine.wav" -v 0.5 "$T/waves.wav" -b 24 "$1" norm -3
}

# level FILE DB: sets REPLY to the gain that brings FILE's RMS to DB dBFS.
level() {
    local rms; rms=$(sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    REPLY=$(calc "$2 - ($rms)")
}

# tape NAME LANG: one recording.
tape() {
    local name=$1 lang=$2 ts="$RES/strings/$2/Localizable.ts"
    [ -n "${PERSON[$name]:-}" ] || { echo "recordings: no tape $name (${TAPES[*]})" >&2; exit 2; }
    T="$WORK/tape-$lang-$name"; mkdir -p "$T"
    log "recordings: $lang/$name"

    # The voices and the sounds between them, one file each, in order.
    local parts=() i=0 kind a b c voice
    transcript "$ts" "$name" >"$T/events.tsv"
    while IFS=$'\t' read -r -u 3 kind a b c; do
        i=$((i + 1))
        case $kind in
            say)
                voice=$a; [ "$voice" = person ] && voice=${PERSON[$name]}
                speak "$T/$i.wav" "$lang" "$voice" "$b" "$c" ;;
            pause) silence "$T/$i.wav" "$a" ;;
            hum) hum "$T/$i.wav" ;;
            clank) clank "$T/$i.wav" ;;
        esac
        parts+=("$T/$i.wav")
    done 3<"$T/events.tsv"
    [ ${#parts[@]} -gt 0 ] || { log "warning: $lang/$name has nothing to say"; return 1; }
    "${SOXR[@]}" "${parts[@]}" -b 24 "$T/voice.wav" pad 0.9 1.3

    # Recorded in the room on a cheap machine: the room under the voice, a telephone-narrow band,
    # the recorder's own levelling, then the worn tape's wow (slow) and flutter (fast).
    local len; len=$(soxi -D "$T/voice.wav")
    "bed_$name" "$T/bed.wav" "$len"
    wobble 0.53 0.9 0.79 0.6 4.7 0.05
    # shellcheck disable=SC2086
    "${SOXR[@]}" -m -v 1 "$T/voice.wav" -v 0.09 "$T/bed.wav" -b 24 "$T/rec.wav" \
        highpass 300 lowpass 3400 compand 0.02,0.4 6:-60,-60,-40,-40,-20,-14,0,-6 -3 -90 0.1 \
        $REPLY tremolo 0.31 8 norm -3

    # Played back: the play key's click, the tape's hiss from it to the stop key's click.
    local d end
    d=$(soxi -D "$T/rec.wav"); end=$(calc "0.25 + $d + 0.3")
    "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$T/hiss-raw.wav" synth "$(calc "$end - 0.03")" pinknoise \
        highpass 1200 lowpass 8000 fade t 0.02 "$(calc "$end - 0.03")" 0.005
    level "$T/hiss-raw.wav" -47
    "${SOXR[@]}" "$T/hiss-raw.wav" -b 24 "$T/hiss.wav" gain "$REPLY"
    "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$T/play.wav" synth 0.06 whitenoise sine 90 remix 1v0.5,2v0.7 \
        highpass 60 lowpass 5000 fade l 0 0.06 0.058 norm -9
    "${SOXR[@]}" -r $SR -c 2 -n -b 24 "$T/stop.wav" synth 0.045 whitenoise sine 130 remix 1v0.6,2v0.5 \
        highpass 80 lowpass 6500 fade l 0 0.045 0.043 norm -10
    place "$T/tape.wav" "$T/play.wav@0" "$T/hiss.wav@0.03" "$T/rec.wav@0.25" "$T/stop.wav@$end"

    mkdir -p "$AUDIO_OUT/recordings/$lang"
    "${SOXR[@]}" "$T/tape.wav" -b 16 "$T/out.wav" pad 0 0.15
    lame --quiet --noreplaygain -m m -b 64 --resample 32 -q 2 --tt "$name" --ta Vesperholm \
        "$T/out.wav" "$AUDIO_OUT/recordings/$lang/$name.mp3"
}

if [ $# -eq 0 ]; then set -- "${TAPES[@]}"; fi
for arg in "$@"; do
    case $arg in
        */*) tape "${arg#*/}" "${arg%%/*}" ;;
        *) for l in "${LANGS[@]}"; do tape "$arg" "$l"; done ;;
    esac
done

# shellcheck shell=bash disable=SC2034
# Shared by the media generators (sourced, not run): where things go, a scratch folder, logging
# and a small deterministic random-number generator, so every run makes the same choices.

ROOT=${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
RES="$ROOT/resources"
AUDIO_OUT="$RES/audio"
IMAGES_OUT="$RES/images"
MEDIA_OUT="$RES/media"

# One scratch folder per run, removed on exit (keep it with ASSETS_KEEP_WORK=1 to inspect).
if [ -z "${WORK:-}" ]; then
    WORK=$(mktemp -d -t vesperholm-assets.XXXXXX)
    export WORK
    cleanup_work() { [ "${ASSETS_KEEP_WORK:-0}" = 1 ] || rm -rf "$WORK"; }
    trap cleanup_work EXIT
fi

log() { printf '  %s\n' "$*" >&2; }

# Fonts, by file, from Debian packages (see scripts/assets for the package list).
FONT_HAND=/usr/share/fonts/truetype/fifthhorseman/dkg.ttf            # fonts-dkg-handwriting
FONT_HAND_BOLD=/usr/share/fonts/truetype/fifthhorseman/dkgBI.ttf     # fonts-dkg-handwriting
FONT_TYPE=/usr/share/fonts/truetype/gnutypewriter/GNUTypewriter.ttf  # fonts-gnutypewriter
FONT_SERIF=/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf  # fonts-ebgaramond

# Pseudo-random numbers: a 31-bit linear congruential generator in shell arithmetic, the same on
# every machine (bash's own $RANDOM changed between versions).
RNG_STATE=1
rng_seed() { RNG_STATE=$(( ($1 * 2654435761 + 97) % 2147483648 )); }
# rng N: sets REPLY to a number in 0 … N-1.
rng() {
    RNG_STATE=$(( (RNG_STATE * 1103515245 + 12345) % 2147483648 ))
    REPLY=$(( (RNG_STATE >> 8) % $1 ))
}
# rng_pick WORD…: sets REPLY to one of the words.
rng_pick() {
    local words=("$@")
    rng ${#words[@]}
    REPLY=${words[$REPLY]}
}

#!/usr/bin/env bash
# The game's pictures, drawn with ImageMagick into resources/images/<name>.png: the two floor plans,
# the patient list on its clipboard, four notebook pages, three cassettes, the rating emoji, the
# rewind icon, the logo and the icon. A picture with lettering is drawn once per language, in
# English as images/<name>.png and in Russian as images/ru/<name>.png (the game picks it by the
# language in force, as it picks the string tables). Randomness (paper grain, stains, wobble)
# comes from fixed seeds, the same in both languages.
#
#   tools/assets/images.sh [NAME…]    # all pictures, or only the named ones (map1Floor, Emoji3…),
#                                     # each in every language it has; ru/map1Floor for one
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/lib.sh"

I="$WORK/images"
mkdir -p "$I" "$IMAGES_OUT"

# The pictures with lettering, drawn in each language; the rest are drawn once, in no language.
LETTERED=(map1Floor map2Floor paper notebook1 notebook2 notebook3 notebook4 audioHenry audioStacy audioHelen)
LANGS=(en ru)
LNG=en   # the language being drawn

# t EN RU: sets REPLY to the text in the language being drawn.
t() { if [ "$LNG" = ru ]; then REPLY=$2; else REPLY=$1; fi; }
# tt "EN|RU": the same, for a text written as one word with both languages in it; a text without
# a bar is the same in both.
tt() { if [[ $1 == *"|"* ]]; then t "${1%%|*}" "${1#*|}"; else REPLY=$1; fi; }

# Options for every PNG written: no time stamps or other metadata, so reruns give equal files.
PNG=(-strip -define 'png:exclude-chunks=date,time' -define png:compression-level=9)

# ---- Textures ----------------------------------------------------------------------------------

# vignette OUT W H STRENGTH: a multiply layer, white in the middle and darker at the edges.
vignette() {
    convert -size 60x80 xc: -fx "1 - $4 * pow(hypot(i/w - 0.5, j/h - 0.5) * 1.41, 2.4)" \
        -resize "$2x$3!" "$1"
}

# paper OUT W H SEED DARK LIGHT [VIGNETTE]: mottled, grainy, aged paper.
paper() {
    local out=$1 w=$2 h=$3 seed=$4 dark=$5 light=$6 vig=${7:-0.45}
    vignette "$I/vig.miff" "$w" "$h" "$vig"
    convert -size $((w / 4))x$((h / 4)) -seed "$seed" plasma:fractal -colorspace Gray -blur 0x2 \
        -auto-level -resize "${w}x${h}!" -colorspace sRGB +level-colors "$dark","$light" \
        \( -size "${w}x${h}" xc:gray50 -seed $((seed + 1)) -attenuate 0.3 +noise Gaussian \
           -colorspace Gray -blur 0x0.7 \) -compose overlay -composite \
        "$I/vig.miff" -compose multiply -composite "$out"
}

# ring IMG X Y R SEED: a coffee-cup ring stain, slightly irregular.
ring() {
    local img=$1 x=$2 y=$3 r=$4 seed=$5 w h
    w=$(identify -format %w "$img"); h=$(identify -format %h "$img")
    convert -size "${w}x${h}" xc:none -fill '#8a6a3a' -stroke none \
        -draw "fill-opacity 0.07 circle $x,$y $((x + r)),$y" \
        -fill none -stroke '#6b4a22' -strokewidth 5 -draw "stroke-opacity 0.35 circle $x,$y $((x + r)),$y" \
        -strokewidth 2 -draw "stroke-opacity 0.3 circle $((x + 4)),$((y - 3)) $((x + r + 2)),$((y - 3))" \
        -blur 0x1.2 "$I/ring.miff"
    wobble "$I/ring.miff" "$seed" 5
    convert "$img" "$I/ring.miff" -compose multiply -composite "$img"
}

# blotch IMG X Y SIZE SEED: a dried water stain with a darker rim.
blotch() {
    local img=$1 x=$2 y=$3 s=$4 seed=$5
    convert -size $((s / 4))x$((s / 4)) -seed "$seed" plasma:fractal -colorspace Gray -blur 0x3 \
        -resize "${s}x${s}!" \( -size "${s}x${s}" radial-gradient:white-black \) \
        -compose multiply -composite -threshold 28% -blur 0x3 -threshold 50% "$I/blob-mask.miff"
    convert "$I/blob-mask.miff" -morphology EdgeIn Disk:3 -blur 0x1.5 "$I/blob-rim.miff"
    convert -size "${s}x${s}" xc:'#7d5f34' \
        \( "$I/blob-mask.miff" -evaluate multiply 0.16 "$I/blob-rim.miff" -evaluate multiply 0.45 \
           -compose plus -composite \) -alpha off -compose copy_opacity -composite "$I/blob.miff"
    convert "$img" "$I/blob.miff" -geometry "+$((x - s / 2))+$((y - s / 2))" -compose multiply -composite "$img"
}

# crease IMG horizontal|vertical POS: a fold line (a light and a dark edge).
crease() {
    local img=$1 dir=$2 p=$3 w h d
    w=$(identify -format %w "$img"); h=$(identify -format %h "$img")
    if [ "$dir" = horizontal ]; then d="line 0,$p $w,$((p + 6))"; else d="line $p,0 $((p - 5)),$h"; fi
    convert "$img" \( -size "${w}x${h}" xc:none -stroke '#5a4a30' -strokewidth 2 \
        -draw "stroke-opacity 0.25 $d" -blur 0x1.5 \) -compose multiply -composite \
        \( -size "${w}x${h}" xc:none -stroke white -strokewidth 3 -draw "stroke-opacity 0.35 translate 2,2 $d" \
        -blur 0x2 \) -compose screen -composite "$img"
}

# wobble IMG SEED AMOUNT: hand-drawn unsteadiness: a smooth random shift along x, then along y.
wobble() {
    local img=$1 seed=$2 amt=$3 w h
    w=$(identify -format %w "$img"); h=$(identify -format %h "$img")
    convert -size $((w / 8))x$((h / 8)) xc: -seed "$seed" +noise Random -colorspace Gray -blur 0x3 \
        -auto-level -resize "${w}x${h}!" "$I/dx.miff"
    convert -size $((w / 8))x$((h / 8)) xc: -seed $((seed + 7)) +noise Random -colorspace Gray -blur 0x3 \
        -auto-level -resize "${w}x${h}!" "$I/dy.miff"
    convert "$img" "$I/dx.miff" -virtual-pixel edge -define compose:args="${amt}x0" -compose displace -composite \
        "$I/dy.miff" -define compose:args="0x${amt}" -compose displace -composite "$img"
}

# graphite IMG SEED: dark strokes on white become grainy pencil strokes.
graphite() {
    local img=$1 seed=$2 w h
    w=$(identify -format %w "$img"); h=$(identify -format %h "$img")
    convert "$img" \( -size "${w}x${h}" xc:gray30 -seed "$seed" -attenuate 0.6 +noise Gaussian -colorspace Gray \) \
        -compose lighten -composite -blur 0x0.5 "$img"
}

# save IMG NAME [alpha]: writes resources/images/NAME.png (RGB, or RGBA when asked), or
# resources/images/ru/NAME.png for a picture with lettering drawn in Russian.
save() {
    local f=PNG24 dir=$IMAGES_OUT name=$2
    [ "${3:-}" = alpha ] && f=PNG32
    if [ "$LNG" = ru ]; then dir=$IMAGES_OUT/ru; name=ru/$2; fi
    mkdir -p "$dir"
    convert "$1" "${PNG[@]}" -depth 8 "$f:$dir/$2.png"
    log "image: $name"
}

# ---- Handwriting -------------------------------------------------------------------------------

# The doctor's hand: dkg's handwriting in English. It has no Cyrillic, so the Russian pages are
# written in Seto's hand (fonts-seto), whose Cyrillic is drawn full-width, as Japanese fonts draw
# it: a copy made here with fontTools (python3-fonttools) spaces those letters and the
# punctuation by their own widths.
FONT_SETO=/usr/share/fonts/truetype/seto/setofont.ttf
hand_font() {
    if [ "$LNG" != ru ]; then REPLY=$FONT_HAND; return; fi
    REPLY="$I/hand-ru.ttf"
    [ -f "$REPLY" ] && return
    [ -f "$FONT_SETO" ] || { echo "images: $FONT_SETO is missing (Debian package fonts-seto)" >&2; exit 1; }
    /usr/bin/python3 - "$FONT_SETO" "$REPLY" <<'PY'
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1], recalcTimestamp=False)
upm = font['head'].unitsPerEm
pad = 0.05 * upm
cmap, glyf, hmtx = font.getBestCmap(), font['glyf'], font['hmtx']
punctuation = set(map(ord, '.,:;!?«»()"\'—–-№'))
seen = set()
for code, name in sorted(cmap.items()):
    if name in seen or not (0x0400 <= code <= 0x04FF or code in punctuation):
        continue
    seen.add(name)
    glyph = glyf[name]
    if glyph.numberOfContours == 0:
        continue
    glyph.recalcBounds(glyf)
    dx = int(round(pad - glyph.xMin))
    if glyph.isComposite():
        for component in glyph.components:
            component.x += dx
    else:
        glyph.coordinates.translate((dx, 0))
    glyph.recalcBounds(glyf)
    hmtx[name] = (int(round(glyph.xMax - glyph.xMin + 2 * pad)), glyph.xMin)
hmtx[cmap[0x20]] = (int(0.3 * upm), 0)
font.save(sys.argv[2])
PY
}
# How the hand leans: dkg leans by itself; Seto stands upright, so its lines are sheared forward.
hand_slant() { if [ "$LNG" = ru ]; then REPLY=11; else REPLY=0; fi; }

# transcript ID: the file's text in the language being drawn, as the game shows it (the message
# ID of strings/<lang>/Localizable.ts; an empty translation falls back to the source), one line
# per line, without the transcriber's notes in [brackets]. The pictures are written from it, so
# a page and its text agree.
transcript() {
    LC_ALL=C.UTF-8 perl -CSD -e '
        use strict; use warnings;
        my ($file, $id) = @ARGV;
        open my $fh, "<:encoding(UTF-8)", $file or die "$file: $!\n";
        my $xml = do { local $/; <$fh> };
        $xml =~ /<message\s+id="\Q$id\E"[^>]*>(.*?)<\/message>/s or die "$file: no message $id\n";
        my $msg = $1;
        my ($text) = $msg =~ /<translation[^>]*>(.*?)<\/translation>/s;
        ($text) = $msg =~ /<source>(.*?)<\/source>/s if !defined $text || $text !~ /\S/;
        for ($text) {
            s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/\x27/g;
            s/&#x([0-9a-fA-F]+);/chr hex $1/ge; s/&#(\d+);/chr $1/ge; s/&amp;/&/g;
            s/\[[^\]]*\]//g; s/^[ \t]+|[ \t]+$//mg;
        }
        print $text, "\n";
    ' "$RES/strings/$LNG/Localizable.ts" "$1"
}

# text_width FONT SIZE TEXT: sets REPLY to the width in pixels TEXT takes.
text_width() { REPLY=$(convert -font "$1" -pointsize "$2" label:"$3" -format %w info:); }

# ---- Floor plans -------------------------------------------------------------------------------

# The two fire-escape plans of 1956: walls in pencil poché, door swings, windows, stairs, lettering
# in condensed capitals, escape routes in red crayon. Ten pixels to the metre, the same building
# outline on both sheets; the plan keeps to the upper 62 % so the lower part stays paper.
FONT_PLAN=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf   # fonts-dejavu-extra
TE=8 TI=4   # outer and inner wall thickness

# A plan is collected as MVG in layers: MASK (walls, white on black), CUT (openings), PEN (pencil
# lines), TX (lettering) and RD (red crayon).
plan_reset() { MASK="" CUT="" PEN="" TX="" RD=""; rng_seed "$1"; }
pen() { PEN+="stroke-width $1 ${*:2} "; }                      # pen WIDTH MVG…
dash() { PEN+="push graphic-context stroke-dasharray $2 stroke-width $1 ${*:3} pop graphic-context "; }

# wall X1 Y1 X2 Y2 [THICKNESS]: a straight wall on the centre line from (X1,Y1) to (X2,Y2).
wall() {
    local t=${5:-$TI} h=$((${5:-$TI} / 2))
    MASK+="rectangle $(($1 - h)),$(($2 - h)) $(($3 + t - h - 1)),$(($4 + t - h - 1)) "
}
gap_h() { CUT+="rectangle $1,$(($3 - 6)) $2,$(($3 + 5)) "; }   # gap_h X1 X2 Y: opening in a wall along x
gap_v() { CUT+="rectangle $(($1 - 6)),$2 $(($1 + 5)),$3 "; }   # gap_v X Y1 Y2: opening in a wall along y

# swing HX HY AX AY BX BY: a door leaf hinged at H standing open to B, and the arc its edge sweeps
# from the jamb A.
swing() {
    local r=$(($3 - $1 + $4 - $2)) s=0
    [ $((($3 - $1) * ($6 - $2) - ($4 - $2) * ($5 - $1))) -gt 0 ] && s=1
    pen 2 "line $1,$2 $5,$6"
    pen 1 "path 'M $3,$4 A ${r#-},${r#-} 0 0,$s $5,$6'"
}
# door_h X1 X2 Y l|r u|d: a door in a wall along x, hinged left or right, opening up or down.
door_h() {
    local hx=$1 ax=$2 w=$(($2 - $1))
    [ "$4" = r ] && { hx=$2; ax=$1; }
    [ "$5" = u ] && w=$((-w))
    gap_h "$1" "$2" "$3"; swing "$hx" "$3" "$ax" "$3" "$hx" $(($3 + w))
}
# door_v X Y1 Y2 t|b l|r: a door in a wall along y, hinged at the top or bottom, opening left or right.
door_v() {
    local hy=$2 ay=$3 w=$(($3 - $2))
    [ "$4" = b ] && { hy=$3; ay=$2; }
    [ "$5" = l ] && w=$((-w))
    gap_v "$1" "$2" "$3"; swing "$1" "$hy" $(($1 + w)) "$hy" "$1" "$ay"
}
# double_h X1 X2 Y u|d and double_v X Y1 Y2 l|r: a pair of leaves meeting in the middle.
double_h() {
    local m=$((($1 + $2) / 2)) w=$((($2 - $1) / 2))
    [ "$4" = u ] && w=$((-w))
    gap_h "$1" "$2" "$3"
    swing "$1" "$3" "$m" "$3" "$1" $(($3 + w)); swing "$2" "$3" "$m" "$3" "$2" $(($3 + w))
}
double_v() {
    local m=$((($2 + $3) / 2)) w=$((($3 - $2) / 2))
    [ "$4" = l ] && w=$((-w))
    gap_v "$1" "$2" "$3"
    swing "$1" "$2" "$1" "$m" $(($1 + w)) "$2"; swing "$1" "$3" "$1" "$m" $(($1 + w)) "$3"
}
# win_h X1 X2 Y [T] and win_v X Y1 Y2 [T]: a window, three thin lines across the wall's opening.
win_h() {
    local h=$((${4:-$TE} / 2))
    gap_h "$1" "$2" "$3"
    pen 1 "line $1,$(($3 - h)) $2,$(($3 - h)) line $1,$3 $2,$3 line $1,$(($3 + h - 1)) $2,$(($3 + h - 1))"
}
win_v() {
    local h=$((${4:-$TE} / 2))
    gap_v "$1" "$2" "$3"
    pen 1 "line $(($1 - h)),$2 $(($1 - h)),$3 line $1,$2 $1,$3 line $(($1 + h - 1)),$2 $(($1 + h - 1)),$3"
}

# treads X1 X2 Y1 Y2 N: N treads across a flight that runs along y, from Y1 to Y2.
treads() {
    local i out=""
    for ((i = 0; i < $5; i++)); do out+="line $1,$(($3 + ($4 - $3) * i / ($5 - 1))) $2,$(($3 + ($4 - $3) * i / ($5 - 1))) "; done
    pen 1.2 "$out"
}
# tip X1 Y1 X2 Y2 [LENGTH WIDTH]: an arrowhead at (X2,Y2) pointing away from (X1,Y1).
tip() {
    awk -v x1="$1" -v y1="$2" -v x2="$3" -v y2="$4" -v l="${5:-11}" -v w="${6:-5}" 'BEGIN {
        dx = x2 - x1; dy = y2 - y1; d = sqrt(dx * dx + dy * dy); ux = dx / d; uy = dy / d
        bx = x2 - ux * l; by = y2 - uy * l
        printf "polygon %d,%d %.1f,%.1f %.1f,%.1f", x2, y2, bx - uy * w, by + ux * w, bx + uy * w, by - ux * w }'
}
# arrow X1 Y1 … XN YN: a pencil line through the points with a head at the end.
arrow() {
    local n=$# a=("$@") pts="" i
    for ((i = 0; i < n; i += 2)); do pts+="${a[i]},${a[i + 1]} "; done
    pen 1.6 "fill none polyline $pts fill black $(tip "${a[n - 4]}" "${a[n - 3]}" "${a[n - 2]}" "${a[n - 1]}") fill none"
}
# route X1 Y1 … XN YN: an escape route in red crayon, dashed, with heads along it and at its end.
route() {
    local n=$# a=("$@") pts="" i heads=""
    for ((i = 0; i < n; i += 2)); do pts+="${a[i]},${a[i + 1]} "; done
    for ((i = 0; i + 4 <= n - 2; i += 2)); do
        local mx=$(((a[i] + a[i + 2]) / 2)) my=$(((a[i + 1] + a[i + 3]) / 2))
        [ $(((a[i + 2] - a[i]) ** 2 + (a[i + 3] - a[i + 1]) ** 2)) -gt 8100 ] && heads+="$(tip "${a[i]}" "${a[i + 1]}" "$mx" "$my" 10 5) "
    done
    RD+="push graphic-context fill none stroke black stroke-width 3 stroke-dasharray 9 6 polyline $pts pop graphic-context "
    RD+="fill black stroke none $heads $(tip "${a[n - 4]}" "${a[n - 3]}" "${a[n - 2]}" "${a[n - 1]}" 14 7) "
}

# lab X Y SIZE "EN|RU" [start|middle|end [WIDTH]]: lettering, narrowed like a draughtsman's
# condensed capitals (WIDTH 0.8 of the font's), each label a little off true. Russian capitals run
# wider, so a Russian label is narrowed a little more.
lab() {
    local tilt dy w=${6:-0.8}
    rng 7; tilt=$((REPLY - 3)); rng 3; dy=$((REPLY - 1))
    tt "$4"
    [ -n "$REPLY" ] || return 0
    [ "$LNG" = ru ] && w=$(awk -v w="$w" 'BEGIN { printf "%.3f", w * 0.9 }')
    TX+="push graphic-context font-size $3 text-anchor ${5:-middle} translate $1,$(($2 + dy)) rotate ${tilt//[0-9]/}0.${tilt#-} "
    TX+="scale $w,1 text 0,0 \"$REPLY\" pop graphic-context "
}
# red X Y SIZE "EN|RU" [ANCHOR]: lettering in red crayon.
red() {
    local w=0.8
    tt "$4"; [ "$LNG" = ru ] && w=0.72
    RD+="push graphic-context fill black font '$FONT_PLAN' font-size $3 text-anchor ${5:-middle} stroke none translate $1,$2 scale $w,1 text 0,0 \"$REPLY\" pop graphic-context "
}

# The sheet's furniture, the same on both floors: escape-route key, scale bar, north arrow, title
# block. FLOOR is "EN|RU".
plan_sheet() {
    local floor=$1 sheet=$2 x
    route 22 462 74 462; lab 84 469 20 "ESCAPE ROUTE|ПУТЬ ЭВАКУАЦИИ" start
    # Scale bar: 20 m, alternate 5 m blocks filled.
    pen 1.2 "fill none rectangle 22,494 222,502 fill black rectangle 22,494 72,502 rectangle 122,494 172,502 fill none"
    for x in 0 5 10 15 20; do lab $((22 + x * 10)) 489 16 "$x"; done
    lab 232 503 16 "M|М" start; lab 122 523 16 "SCALE OF METRES|МАСШТАБ В МЕТРАХ"
    # North arrow: a ringed needle, the north half solid.
    pen 1.4 "fill none circle 700,486 700,462 fill black polygon 700,450 692,486 708,486 fill none polygon 700,522 692,486 708,486"
    lab 700 445 24 "N|С"
    # Title block.
    pen 2 "fill none rectangle 18,532 732,614"; pen 1 "rectangle 22,536 728,610 line 600,536 600,610 line 600,574 728,574"
    lab 310 566 32 "VESPERHOLM SANATORIUM|САНАТОРИЙ «ВЕСПЕРХОЛЬМ»"
    tt "$floor"
    lab 310 599 23 "FIRE ESCAPE PLAN — $REPLY — 1956|ПЛАН ЭВАКУАЦИИ — $REPLY — 1956"
    lab 664 562 17 "SHEET|ЛИСТ"; lab 664 600 24 "$sheet OF 2|$sheet ИЗ 2"
    # The box under the title block: what each sheet adds below the plan.
    pen 2 "fill none rectangle 18,650 732,982"; pen 1 "rectangle 22,654 728,978"
}

# plan_render NAME SEED: draws the collected layers over old paper into resources/images/NAME.png.
plan_render() {
    local n=$1 seed=$2 s="$I/$1"
    [ -f "$FONT_PLAN" ] || { echo "images: $FONT_PLAN is missing (Debian package fonts-dejavu-extra)" >&2; exit 1; }
    paper "$s-paper.miff" 750 1000 "$seed" '#cdb995' '#f3ead6' 0.4
    # Walls: both faces drawn hard, the thickness between them hatched.
    convert -size 750x1000 xc:black -fill white -stroke none -draw "$MASK" -fill black -draw "$CUT" "$s-mask.miff"
    convert "$s-mask.miff" -morphology EdgeIn Square:1 "$s-edge.miff"
    convert -size 750x1000 pattern:right45 -negate "$s-mask.miff" -compose multiply -composite \
        \( "$s-mask.miff" -evaluate multiply 0.35 \) -compose lighten -composite \
        "$s-edge.miff" -compose lighten -composite -negate "$s-walls.miff"
    convert -size 750x1000 xc:white -fill none -stroke black -draw "$PEN" "$s-pen.miff"
    convert "$s-pen.miff" \( +clone -roll +1+1 -fill white -colorize 70% \) -compose multiply -composite \
        -fill black -stroke black -strokewidth 0.3 -font "$FONT_PLAN" -draw "$TX" \
        "$s-walls.miff" -compose multiply -composite "$s-ink.miff"
    wobble "$s-ink.miff" $((seed + 2)) 3
    # Graphite: the paper's tooth breaks the strokes up, and the hand pressed harder in some places.
    convert "$s-ink.miff" \( -size 375x500 xc:gray22 -seed $((seed + 3)) -attenuate 0.8 +noise Gaussian -colorspace Gray \
        -resize 750x1000! \) -compose lighten -composite \
        \( -size 40x54 xc: -seed $((seed + 4)) +noise Random -colorspace Gray -blur 0x3 -auto-level -resize 750x1000! \
        -evaluate multiply 0.28 \) -compose screen -composite -blur 0x0.45 "$s-ink.miff"
    # Red crayon: the escape routes and the dot, grainier than the pencil.
    convert -size 750x1000 xc:white -fill none -stroke black -draw "$RD" "$s-red.miff"
    wobble "$s-red.miff" $((seed + 5)) 2
    convert "$s-red.miff" \( -size 750x1000 xc:gray25 -seed $((seed + 6)) -attenuate 0.8 +noise Gaussian -colorspace Gray \) \
        -compose lighten -composite -blur 0x0.5 +level-colors '#9c2f24',white "$s-red.miff"
    convert "$s-paper.miff" \( "$s-ink.miff" +level-colors '#302d2a',white \) -compose multiply -composite \
        "$s-red.miff" -compose multiply -composite "$s.miff"
    crease "$s.miff" horizontal 632
    save "$s.miff" "$n"
}

# Ground floor: the fire-escape plan by the day room's door, with the basement and the site. The
# basement ends where the building's drawings end: the passage from the boiler room's back door
# stops at a blank wall (what lies beyond it is Robert's to find).
image_map1Floor() {
    plan_reset 1101
    # Outer walls: west wing, kitchen block behind the hall, east wing, the entrance front.
    wall 18 230 250 230 $TE; wall 250 150 250 230 $TE; wall 250 150 560 150 $TE; wall 560 150 560 230 $TE
    wall 560 230 732 230 $TE; wall 732 230 732 432 $TE; wall 530 432 732 432 $TE; wall 530 432 530 448 $TE
    wall 250 448 530 448 $TE; wall 250 432 250 448 $TE; wall 18 432 250 432 $TE; wall 18 230 18 432 $TE
    # Inner walls.
    wall 250 230 560 230; wall 18 307 290 307; wall 480 307 732 307; wall 18 340 732 340
    wall 290 230 290 340; wall 480 230 480 340; wall 125 230 125 307; wall 195 230 195 307
    wall 320 150 320 230; wall 570 230 570 307; wall 650 230 650 307
    wall 250 340 250 432; wall 350 340 350 448; wall 420 340 420 448; wall 530 340 530 432; wall 670 340 670 432
    # Doors.
    gap_h 24 119 307                                         # the west stairs open onto the corridor
    door_h 140 162 307 l u; door_h 250 272 307 r u           # chapel, dining hall
    door_h 129 151 230 l u                                   # the chapel's side door, by the harmonium
    door_h 22 44 340 l d; door_h 224 246 340 r d             # hydrotherapy hall, both ends
    double_v 290 311 337 r; double_v 480 311 337 l           # fire doors from the corridors
    door_h 294 314 230 l u; door_v 320 198 220 b r           # basement stairs
    door_h 446 468 230 r u; door_h 410 432 150 r u           # kitchen: from the hall, to the yard
    door_h 488 510 307 l u; door_h 600 622 307 l u; door_h 680 702 307 l u
    door_h 300 322 340 l d; door_h 448 470 340 r d           # porter's lodge, admissions
    double_h 365 405 340 d; double_h 365 405 448 d           # the hall's doors and the front door
    door_h 560 582 340 l d; door_h 636 656 432 r d           # day room: corridor, veranda
    door_h 694 716 340 l d
    # Windows.
    win_h 48 98 230; win_h 160 188 230; win_h 205 240 230; win_v 250 168 202
    win_h 360 400 150; win_h 446 480 150; win_h 500 540 150; win_h 595 628 230; win_h 676 712 230
    win_v 18 250 286; win_v 18 362 412; win_v 732 250 286; win_v 732 313 334; win_v 732 362 412
    win_h 40 70 432; win_h 95 125 432; win_h 150 180 432; win_h 200 230 432
    win_h 280 320 448; win_h 460 500 448; win_h 548 598 432; win_h 684 718 432
    win_v 350 385 412 $TI                                    # the porter's hatch
    # West stairs: fourteen treads up to the half landing, fourteen back.
    treads 24 70 300 251 14; treads 72 121 251 300 14; pen 1.2 "line 71,251 71,303"
    arrow 47 298 47 243 96 243 96 288; lab 47 331 17 "UP|ВВЕРХ"
    lab 22 218 23 "WEST STAIRS|ЗАПАДНАЯ ЛЕСТНИЦА" start
    # Chapel: the altar's cross, the harmonium by the side door.
    if [ "$LNG" = ru ]; then lab 160 286 18 ЧАСОВНЯ; else lab 160 286 22 CHAPEL; fi; pen 1.6 "line 160,251 160,265 line 154,256 166,256"
    pen 1.2 "fill none rectangle 131,237 151,245"
    if [ "$LNG" = ru ]; then lab 243 279 20 "СТОЛОВАЯ"; else lab 243 266 23 DINING; lab 243 291 23 HALL; fi
    # Basement stairs: 22 treads down under the north wall.
    treads 270 300 224 158 17; dash 1.2 "4 3" "line 270,146 300,146 line 270,142 300,142 line 270,138 300,138 line 270,134 300,134"
    arrow 285 222 285 130
    lab 243 163 23 "BASEMENT STAIRS|ЛЕСТНИЦА В ПОДВАЛ" end; lab 240 186 18 "DN 22 — TO BOILER ROOM|ВНИЗ 22 — В КОТЕЛЬНУЮ" end
    # Basement, under the yard: the stairs' foot, the boiler room at the passage's end, and from its
    # back door a passage that the drawing ends at a wall.
    dash 1.6 "7 5" "fill none polyline 308,110 262,110 262,134 470,134 470,42 308,42 308,50 line 308,66 308,112"
    dash 1.6 "7 5" "line 176,50 308,50 line 176,66 308,66"
    pen 3 "line 172,44 172,72"; pen 1 "line 166,46 172,52 line 166,54 172,60 line 166,62 172,68"
    pen 1.4 "fill none circle 438,104 438,90 rectangle 452,96 462,112"
    lab 389 31 20 "BASEMENT (BELOW GROUND)|ПОДВАЛ (ПОД ЗЕМЛЁЙ)"; lab 383 77 24 "BOILER ROOM|КОТЕЛЬНАЯ"
    lab 240 92 22 "PASSAGE|ПРОХОД"
    # Kitchen, and the duct from the day room that ends in it.
    lab 440 198 24 "KITCHEN|КУХНЯ"; pen 1.2 "fill none rectangle 330,156 400,170"
    dash 1.4 "2 4" "line 546,352 546,168"; pen 1.2 "fill none rectangle 538,344 554,358 line 542,344 542,358 line 546,344 546,358 line 550,344 550,358"
    pen 1.2 "fill none rectangle 540,162 552,174"
    lab 524 254 18 "HEATING|ВОЗДУХОВОД"; lab 524 273 18 "DUCT|ОТОПЛЕНИЯ"
    # Main hall: the grand staircase to the half landing; above it the flights lie collapsed.
    pen 1.2 "fill none rectangle 300,234 404,256"
    treads 300 334 298 258 9; arrow 317 296 317 262
    treads 370 404 258 268 3; pen 1.4 "polyline 366,270 376,276 370,282 382,288 376,294 392,300 404,296"
    dash 1.2 "3 4" "line 372,276 400,276 line 380,286 402,286"
    lab 352 251 17 "COLLAPSED|ОБРУШЕНА"; lab 352 286 17 "UP|ВВЕРХ"
    if [ "$LNG" = ru ]; then lab 392 324 19 "ГЛАВНЫЙ ХОЛЛ" end; else lab 392 324 23 "MAIN HALL" end; fi
    lab 398 324 17 "19 × 11 M|19 × 11 М" start
    dash 1.6 "8 5" "fill none rectangle 420,234 476,304"; lab 448 264 18 "TOWER|БАШНЯ"; lab 448 284 18 "ABOVE|НАД НИМ"
    # Wings.
    lab 134 364 23 "HYDROTHERAPY HALL|ЗАЛ ГИДРОТЕРАПИИ"
    pen 1.2 "fill none rectangle 34,372 234,384 rectangle 34,391 234,403 rectangle 34,410 234,422"
    if [ "$LNG" = ru ]; then lab 162 328 21 "ЗАПАДНЫЙ КОРИДОР"; lab 636 328 20 "ВОСТОЧНЫЙ КОРИДОР"
    else lab 190 328 23 "WEST CORRIDOR"; lab 640 328 23 "EAST CORRIDOR"; fi
    if [ "$LNG" = ru ]; then
        lab 300 398 22 "СТОРОЖКА"; lab 475 387 21 "ПРИЁМНОЕ"; lab 475 410 21 "ОТДЕЛЕНИЕ"
        lab 608 376 21 "14. КОМНАТА"; lab 608 398 21 "ОТДЫХА"
    else
        lab 300 387 23 "PORTER'S"; lab 300 410 23 LODGE; lab 475 397 22 ADMISSIONS
        lab 600 389 23 "14. DAY ROOM"
    fi
    lab 530 298 20 11; lab 610 275 24 12; lab 691 275 24 13; lab 701 397 24 15
    pen 1.2 "fill none polyline 540,432 540,474 660,474 660,432 rectangle 538,470 544,476 rectangle 598,470 604,476 rectangle 656,470 662,476"
    lab 590 466 22 "VERANDA|ВЕРАНДА"
    # The way out, and where the plan hangs.
    pen 1.2 "line 360,454 410,454 line 360,460 410,460 line 360,466 410,466"
    route 571 366 571 333 385 333 385 478; route 96 296 96 333 385 333
    RD+="fill black stroke none circle 544,416 544,421 "; red 555 424 20 "YOU ARE HERE|ВЫ ЗДЕСЬ" start
    lab 385 499 23 "MAIN ENTRANCE|ГЛАВНЫЙ ВХОД"; red 385 526 28 "EXIT|ВЫХОД"
    plan_sheet "GROUND FLOOR|ПЕРВЫЙ ЭТАЖ" 1
    # Site plan: the island round the house, the yard and its water tower behind, the boathouse and
    # the pier side by side on the south shore.
    lab 375 684 24 "SITE|ПЛАН УЧАСТКА"
    pen 1.6 "fill none path 'M 120,820 C 112,752 176,706 270,700 C 372,694 470,690 560,704 C 650,718 690,770 676,826 C 664,878 600,902 520,904 C 470,905 445,906 420,918 C 392,930 350,926 300,916 C 214,900 128,884 120,820 Z'"
    # The house, its front to the south: the footprint of the plan above, smaller. The key is not
    # to scale (the pier is two hundred metres from the front door).
    pen 1 "fill black polygon 262,788 320,788 320,768 396,768 396,788 440,788 440,838 390,838 390,842 320,842 320,838 262,838"
    lab 351 862 18 "SANATORIUM|САНАТОРИЙ"
    lab 352 742 20 "YARD|ДВОР"
    pen 1.4 "fill none circle 470,748 470,738 line 463,741 477,755 line 477,741 463,755"
    lab 470 726 18 "WATER TOWER|ВОДОНАПОРНАЯ БАШНЯ"
    dash 1 "2 3" "polyline 358,842 370,872 398,898 414,904"
    pen 1.4 "fill none rectangle 378,900 410,920"; pen 1.4 "line 414,904 414,962 line 424,904 424,962 line 414,962 424,962"
    lab 372 916 18 "BOATHOUSE|ЛОДОЧНЫЙ САРАЙ" end; lab 432 950 18 "PIER|ПИРС" start
    lab 716 968 16 "NOT TO SCALE|БЕЗ МАСШТАБА" end
    plan_render map1Floor 1101
}

# Upper floor: the plan on the wall upstairs. The kitchen block and the east wing are one storey,
# drawn as roofs; the tower stands over the hall's north-east corner, as on the ground floor.
image_map2Floor() {
    plan_reset 1201
    # Outer walls: the west wing and the hall block, the same lines as below.
    wall 18 230 480 230 $TE; wall 480 230 480 340 $TE; wall 480 340 530 340 $TE; wall 530 340 530 448 $TE
    wall 250 448 530 448 $TE; wall 250 432 250 448 $TE; wall 18 432 250 432 $TE; wall 18 230 18 432 $TE
    # Inner walls: the corridor, wards either side, the tower.
    wall 18 307 290 307; wall 420 307 480 307; wall 110 340 480 340
    wall 125 230 125 307; wall 180 230 180 307; wall 235 230 235 307; wall 290 230 290 307; wall 420 230 420 307
    wall 110 340 110 432; wall 170 340 170 432; wall 230 340 230 432; wall 320 340 320 448; wall 410 340 410 448
    # Roofs of the one-storey parts, dashed.
    dash 1.2 "8 5" "fill none polyline 250,226 250,150 560,150 560,230 732,230 732,432 530,432"
    dash 1.2 "8 5" "polyline 540,432 540,474 660,474 660,432"
    lab 258 172 18 "KITCHEN ROOF|КРЫША КУХНИ" start
    if [ "$LNG" = ru ]; then lab 631 322 18 "КРЫША"; lab 631 344 18 "ВОСТОЧНОГО КРЫЛА"
    else lab 631 332 19 "ROOF OF EAST WING"; fi
    # Doors.
    gap_h 24 119 307                                         # the west stairs open onto the landing
    door_h 135 157 307 l u; door_h 190 212 307 l u; door_h 245 267 307 l u
    door_h 120 142 340 l d; door_h 180 202 340 l d; door_h 262 286 340 r d; door_h 335 357 340 l d
    door_h 450 472 340 r d; door_h 448 470 307 l u           # 21 and the tower, at the corridor's end
    # Windows.
    win_h 48 98 230; win_h 140 168 230; win_h 195 223 230; win_h 250 278 230; win_h 310 400 230
    win_v 18 250 286; win_v 18 362 412; win_v 480 250 290
    win_h 40 90 432; win_h 125 155 432; win_h 185 215 432; win_h 262 302 448; win_h 340 390 448
    win_h 440 500 448; win_v 530 372 412
    # West stairs: the same flights, seen from above.
    treads 24 70 300 251 14; treads 72 121 251 300 14; pen 1.2 "line 71,251 71,303"
    arrow 96 298 96 243 47 243 47 288; lab 108 327 17 "DN|ВНИЗ"
    lab 22 218 23 "WEST STAIRS|ЗАПАДНАЯ ЛЕСТНИЦА" start
    lab 64 392 21 "LANDING|ПЛОЩАДКА"
    # The void over the hall where the grand staircase came up; a balustrade along the corridor.
    pen 1 "fill none line 296,236 340,262 line 414,236 372,262 line 296,302 340,280 line 414,302 372,280"
    pen 1.2 "line 290,305 420,305 line 290,309 420,309"
    lab 356 270 20 "STAIR|ПРОЁМ"; lab 356 292 20 "VOID|ЛЕСТНИЦЫ"
    # The tower: a spiral stair, 61 steps up to the radio room.
    pen 1.2 "fill none circle 450,266 450,238 circle 450,266 450,261"
    local a out=""
    for ((a = 0; a < 360; a += 30)); do
        out+="$(awk -v a=$a 'BEGIN { t = a * 3.14159265 / 180; printf "line %.1f,%.1f %.1f,%.1f ", 450 + 5 * cos(t), 266 + 5 * sin(t), 450 + 28 * cos(t), 266 + 28 * sin(t) }')"
    done
    pen 1 "$out"
    lab 450 217 22 "TOWER STAIRS|ЛЕСТНИЦА В БАШНЮ"; lab 405 194 20 "TOWER — 61 STEPS — RADIO ROOM|БАШНЯ — 61 СТУПЕНЬКА — РАДИОРУБКА"
    # Rooms: the wards, the children's ward, the doctor's office.
    local ward=22; [ "$LNG" = ru ] && ward=17
    lab 152 258 25 20; lab 152 281 $ward "WARD|ПАЛАТА" middle 0.7; lab 207 258 25 22; lab 207 281 $ward "WARD|ПАЛАТА" middle 0.7
    lab 262 258 25 24; lab 262 281 $ward "WARD|ПАЛАТА" middle 0.7
    lab 140 384 25 23; lab 140 408 $ward "WARD|ПАЛАТА" middle 0.7; lab 200 384 25 25; lab 200 408 $ward "WARD|ПАЛАТА" middle 0.7
    lab 275 388 25 26.; lab 275 412 22 "CHILDREN|ДЕТСКАЯ"; lab 365 388 25 27; lab 365 412 22 "WARD|ПАЛАТА"
    lab 470 388 25 21.; lab 470 412 21 "DR E. MARIS|Д-Р Э. МАРИС"
    lab 250 328 23 "CORRIDOR|КОРИДОР"
    # The way out: along the corridor to the west stairs, down to the front door.
    route 460 333 84 333 84 310
    plan_sheet "UPPER FLOOR|ВТОРОЙ ЭТАЖ" 2
    # The notice under the plan.
    lab 375 700 32 "IN CASE OF FIRE|ПРИ ПОЖАРЕ"; pen 1.2 "line 210,712 540,712"
    lab 70 770 27 "1. RAISE THE ALARM|1. ПОДНИМИТЕ ТРЕВОГУ" start; lab 70 822 27 "2. CLOSE ALL DOORS|2. ЗАКРОЙТЕ ВСЕ ДВЕРИ" start
    lab 70 874 27 "3. LEAVE BY THE WEST STAIRS|3. ВЫХОДИТЕ ПО ЗАПАДНОЙ ЛЕСТНИЦЕ" start
    lab 70 926 27 "4. THE GRAND STAIRCASE IS CLOSED|4. ПАРАДНАЯ ЛЕСТНИЦА ЗАКРЫТА" start
    plan_render map2Floor 1201
}

# ---- The patient list on its clipboard ---------------------------------------------------------

# The file pictures with a text keep their writing in their upper 40 %: the text viewer shows that
# part clear and begins the file's text under it, so the two never lie over each other. Below it
# a picture stays quiet: paper, stains, the table.

# The list Robert photographs in admissions (VH0121): typed in 1979 and clipped to a board. Its
# heading and first entries show; the rest of the list is the file's text.
image_paper() {
    local p="$I/paper.miff" y=0 line lines=()
    # The board: brown hardboard, a little worn at the edges.
    convert -size 750x1100 xc: -seed 1304 +noise Random -colorspace Gray -blur 0x1.2 -motion-blur 0x40+0 \
        -auto-level -level 25%,75% -colorspace sRGB +level-colors '#4a3221','#7a5a3c' "$I/board.miff"
    vignette "$I/vig.miff" 750 1100 0.6
    convert "$I/board.miff" "$I/vig.miff" -compose multiply -composite "$I/board.miff"
    # The sheet on it, its shadow on the board.
    paper "$I/sheet.miff" 670 1030 1301 '#c9b58e' '#f4ebd7' 0.35
    crease "$I/sheet.miff" horizontal 360
    crease "$I/sheet.miff" horizontal 700
    blotch "$I/sheet.miff" 500 860 240 1302
    convert "$I/board.miff" \( -size 670x1030 xc:black -background none -shadow 60x10+6+10 \) -geometry +34+52 \
        -compose over -composite "$I/sheet.miff" -geometry +40+56 -compose over -composite "$p"
    # Typed: the heading and the first entries, in the typewriter's faded ribbon.
    if [ "$LNG" = ru ]; then
        # The typewriter has no Ё and no guillemets, as many had not.
        lines=("САНАТОРИЙ \"ВЕСПЕРХОЛЬМ\"|29|188" "Список пациентов на 28 сентября 1979 г.|19|226"
               "Перевод по распоряжению Управления|18|258" "здравоохранения: 30 сентября|18|284"
               "1. Альм, Карин, 61. ПЕРЕВЕДЕНА: РАВНХОЛЬТ|19|332" "2. Берг, Тура, 74. ПЕРЕВЕДЕНА: РАВНХОЛЬТ|19|362"
               "3. Даль, Эйнар, 58. ПЕРЕВЕДЕН: РАВНХОЛЬТ|19|392" "4. Эйде, Рагнхильд, 66. ПЕРЕВЕДЕНА: РАВНХОЛЬТ|19|422")
    else
        lines=("VESPERHOLM SANATORIUM|29|188" "Patient list as at 28 September 1979|19|226"
               "Transfer by order of the Health Board: 30 September|18|264"
               "1. Alm, Karin, 61. TRANSFERRED: RAVNHOLT|19|332" "2. Berg, Tora, 74. TRANSFERRED: RAVNHOLT|19|362"
               "3. Dahl, Einar, 58. TRANSFERRED: RAVNHOLT|19|392" "4. Eide, Ragnhild, 66. TRANSFERRED: RAVNHOLT|19|422")
    fi
    local args=(-font "$FONT_TYPE" -fill '#2e2822' -stroke none)
    for line in "${lines[@]}"; do
        IFS='|' read -r text size y <<<"$line"
        if [ "$size" -ge 29 ]; then args+=(-gravity north -pointsize "$size" -annotate "+0+$((y - size))" "$text" -gravity northwest)
        else args+=(-pointsize "$size" -annotate "+100+$((y - size))" "$text"); fi
    done
    convert -size 750x1100 xc:white "${args[@]}" -stroke '#2e2822' -strokewidth 1.4 -draw "line 100,300 650,301" \
        "$I/typed.miff"
    # A worn ribbon: some letters lighter than others.
    convert "$I/typed.miff" \( -size 150x220 xc: -seed 1305 +noise Random -colorspace Gray -blur 0x1 -auto-level \
        -resize 750x1100! -evaluate multiply 0.45 \) -compose screen -composite -blur 0x0.5 "$I/typed.miff"
    convert "$p" "$I/typed.miff" -compose multiply -composite "$p"
    # The clip: a steel plate riveted to the board, its lever over the sheet's top.
    convert "$p" -fill '#8f9196' -stroke '#4d4f53' -strokewidth 3 -draw "roundrectangle 250,18 500,92 14,14" \
        -fill '#b5b7bb' -stroke '#5d5f63' -draw "roundrectangle 290,58 460,112 10,10" \
        -fill '#3a3b3e' -stroke none -draw "circle 272,40 272,47" -draw "circle 478,40 478,47" \
        -fill '#d8dadd' -draw "fill-opacity 0.5 roundrectangle 300,64 450,72 4,4" "$p"
    convert "$p" \( -size 750x1100 xc:gray50 -seed 1306 -attenuate 0.08 +noise Gaussian -colorspace Gray \) \
        -compose overlay -composite "$p"
    save "$p" paper
}

# ---- Notebook pages ----------------------------------------------------------------------------

# notebook NAME SEED INK: a lined page with a spiral binding and, on its first six lines, the
# doctor's handwriting: the start of the page's own text (its transcript, wrapped to the page; a
# paragraph starts a line). The rest of the page is the file's text, shown by the game.
notebook() {
    local name=$1 seed=$2 ink=$3
    local y i l size=35 font slant lines=() line="" word para
    hand_font; font=$REPLY; hand_slant; slant=$REPLY
    [ "$LNG" = ru ] && size=34
    while IFS= read -r para && [ ${#lines[@]} -lt 6 ]; do
        [ -n "$para" ] || continue
        line=""
        for word in $para; do
            text_width "$font" "$size" "${line:+$line }$word"
            # The width a phone shows of the page, past the margin.
            if [ -n "$line" ] && [ "$REPLY" -gt 490 ]; then
                lines+=("$line"); line=$word
                [ ${#lines[@]} -lt 6 ] || break
            else
                line=${line:+$line }$word
            fi
        done
        [ ${#lines[@]} -lt 6 ] && lines+=("$line")
    done < <(transcript "$name")
    set -- "${lines[@]}"
    paper "$I/$name.miff" 750 1000 "$seed" '#dccfae' '#faf4e4' 0.35
    local rules=()
    for ((y = 110; y < 980; y += 42)); do rules+=(-draw "line 40,$y 740,$((y + 1))"); done
    convert "$I/$name.miff" -stroke '#7e9cc0' -strokewidth 1.5 "${rules[@]}" \
        -stroke '#c2635f' -strokewidth 1.5 -draw "line 110,0 111,1000" "$I/$name.miff"
    # Spiral holes and wire along the top edge.
    local holes=()
    for ((i = 50; i < 740; i += 48)); do
        holes+=(-fill '#2b2723' -stroke none -draw "circle $i,32 $((i + 8)),32")
        holes+=(-fill none -stroke '#8d8d8d' -strokewidth 4 -draw "arc $((i - 10)),6 $((i + 10)),40 200,340")
    done
    convert "$I/$name.miff" "${holes[@]}" "$I/$name.miff"
    # Handwriting: each line sits on a rule, a little crooked; six lines, so it ends above the text.
    i=0; local args=(-font "$font" -fill "$ink" -stroke "$ink" -strokewidth 0.6 -pointsize "$size")
    for l in "$@"; do
        rng 3; local a=$((REPLY - 1)); rng 14
        args+=(-annotate "${a}x$((a + slant))+$((124 + REPLY))+$((146 + i * 42))" "$l")
        i=$((i + 1))
    done
    convert -size 750x1000 xc:white "${args[@]}" "$I/$name-ink.miff"
    wobble "$I/$name-ink.miff" $((seed + 5)) 2
    convert "$I/$name.miff" \( "$I/$name-ink.miff" -blur 0x0.4 \) -compose multiply -composite "$I/$name.miff"
}

image_notebook1() {
    rng_seed 1401
    notebook notebook1 1401 '#1d2f6b'
    ring "$I/notebook1.miff" 560 820 85 1402
    save "$I/notebook1.miff" notebook1
}

image_notebook2() {
    rng_seed 1501
    notebook notebook2 1501 '#222a40'
    blotch "$I/notebook2.miff" 170 860 240 1503
    save "$I/notebook2.miff" notebook2
}

image_notebook3() {
    rng_seed 1601
    notebook notebook3 1601 '#2a2a2a'
    ring "$I/notebook3.miff" 220 800 75 1602
    ring "$I/notebook3.miff" 300 760 72 1603
    save "$I/notebook3.miff" notebook3
}

image_notebook4() {
    rng_seed 1701
    notebook notebook4 1701 '#3b1d1d'
    blotch "$I/notebook4.miff" 560 620 300 1702
    blotch "$I/notebook4.miff" 300 880 220 1703
    # The bottom corner is torn away.
    convert "$I/notebook4.miff" -fill '#14110e' -stroke none \
        -draw "polygon 750,860 750,1000 600,1000 640,975 662,950 690,940 705,912 728,896" "$I/notebook4.miff"
    save "$I/notebook4.miff" notebook4
}

# ---- Recording covers --------------------------------------------------------------------------

# cassette NAME SEED LABEL STRIPE ANGLE WORN "EN|RU" ["EN|RU"]: a cassette on a dark table, its
# label written in the doctor's hand (and a second, smaller line under it), WORN from 0 (clean) to
# 100 (rubbed almost through by the fingers that played it). The cassette lies in the picture's
# upper part, the table goes on below.
cassette() {
    local name=$1 seed=$2 label=$3 stripe=$4 angle=$5 worn=$6 who under="" font slant
    tt "$7"; who=$REPLY
    [ -n "${8:-}" ] && { tt "$8"; under=$REPLY; }
    hand_font; font=$REPLY; [ "$LNG" = ru ] || font=$FONT_HAND_BOLD
    hand_slant; slant=$REPLY
    # Table: dark wood grain.
    convert -size 750x1000 xc: -seed "$seed" +noise Random -colorspace Gray -blur 0x1 \
        -motion-blur 0x80+90 -auto-level -level 20%,80% -colorspace sRGB +level-colors '#120c08','#3b2a1c' \
        "$I/$name.miff"
    vignette "$I/vig.miff" 750 1000 0.8
    convert "$I/$name.miff" "$I/vig.miff" -compose multiply -composite "$I/$name.miff"
    # The cassette, drawn flat: the shell, the label and its stripes, the window and reels.
    local teeth="" a
    for a in 0 60 120 180 240 300; do
        teeth+="rotate $a rectangle -4,-22 4,-15 rotate -$a "
    done
    convert -size 640x400 xc:none \
        -fill '#222226' -stroke '#0c0c0e' -strokewidth 3 -draw "roundrectangle 8,8 632,392 20,20" \
        -fill "$label" -stroke none -draw "roundrectangle 40,34 600,262 10,10" \
        -fill "$stripe" -draw "rectangle 40,70 600,92" -draw "rectangle 40,226 600,240" \
        "$I/$name-shell.miff"
    # The writing on the label, in ink that has soaked into the paper.
    local ink=(-font "$font" -fill '#1b2a66' -stroke '#1b2a66' -strokewidth 1.2 -pointsize 66
               -annotate "-3x$((slant - 3))+64+146" "$who")
    [ -n "$under" ] && ink+=(-pointsize 30 -strokewidth 0.6 -annotate "-2x$((slant - 2))+350+136" "$under")
    convert -size 640x400 xc:none "${ink[@]}" "$I/$name-ink.miff"
    convert "$I/$name-shell.miff" "$I/$name-ink.miff" -compose over -composite "$I/$name-shell.miff"
    # Wear: where the thumb held it, the label is rubbed thin: the paper's face gone to grey, the
    # ink with it, the shell showing through at the worst.
    if [ "$worn" -gt 0 ]; then
        convert -size 160x100 xc: -seed $((seed + 2)) +noise Random -colorspace Gray -blur 0x2.2 -auto-level \
            -resize 640x400! -level "$((100 - worn))%,100%" \
            \( -size 640x400 xc:black -fill white -draw "roundrectangle 40,34 600,262 10,10" \) \
            -compose multiply -composite -blur 0x1.5 "$I/$name-wear.miff"
        convert "$I/$name-shell.miff" \( -size 640x400 xc:'#9a8f78' "$I/$name-wear.miff" -alpha off \
            -compose copy_opacity -composite \) -compose over -composite \
            \( -size 640x400 xc:'#3a3630' \( "$I/$name-wear.miff" -level 55%,100% -evaluate multiply 0.85 \) -alpha off \
            -compose copy_opacity -composite \) -compose over -composite "$I/$name-shell.miff"
    fi
    # Rubbed through: scratches across the label.
    [ "$worn" -lt 50 ] || convert "$I/$name-shell.miff" -stroke '#cfc6ae' -strokewidth 2 \
        -draw "stroke-opacity 0.5 line 60,120 330,112" -draw "stroke-opacity 0.4 line 120,160 520,150" \
        -draw "stroke-opacity 0.35 line 90,200 400,208" "$I/$name-shell.miff"
    convert "$I/$name-shell.miff" \
        -fill '#2e2522' -stroke '#151210' -strokewidth 3 -draw "roundrectangle 170,146 470,224 36,36" \
        -fill '#4a3022' -stroke none -draw "circle 232,185 232,147" -draw "circle 408,185 408,165" \
        -fill '#e6e2da' -draw "circle 232,185 232,161" -draw "circle 408,185 408,161" \
        -fill '#2e2522' -draw "translate 232,185 $teeth" -draw "translate 408,185 $teeth" \
        -fill '#1a1a1d' -stroke '#3a3a40' -strokewidth 2 -draw "polygon 150,392 185,300 455,300 490,392" \
        -fill '#0c0c0e' -stroke none -draw "circle 230,350 230,338" -draw "circle 410,350 410,338" \
        -draw "rectangle 300,335 340,365" \
        -fill '#6a6a70' -draw "circle 24,24 24,30" -draw "circle 616,24 616,30" -draw "circle 24,376 24,382" \
        -draw "circle 616,376 616,382" -draw "circle 320,318 320,324" \
        -font "$FONT_TYPE" -fill '#2b2b2b' -pointsize 26 -annotate +560+130 "A" \
        -pointsize 18 -annotate +505+218 "C60" \
        -resize 82% "$I/$name-tape.miff"
    convert "$I/$name-tape.miff" -background none -rotate "$angle" \
        \( +clone -background black -shadow 70x14+12+18 \) +swap -background none -layers merge +repage \
        "$I/$name-tape.miff"
    convert "$I/$name.miff" "$I/$name-tape.miff" -gravity north -geometry +0+14 -compose over -composite \
        "$I/$name.miff"
    # Grain and a little dust over everything.
    convert "$I/$name.miff" \( -size 750x1000 xc:gray50 -seed $((seed + 1)) -attenuate 0.25 +noise Gaussian \
        -colorspace Gray \) -compose overlay -composite "$I/$name.miff"
    save "$I/$name.miff" "$name"
}

# The three tapes, labelled by the doctor; Henry's has been played until the label is nearly gone.
image_audioHenry() { cassette audioHenry 1801 '#e9dfb4' '#c0533a' -4 78 "HENRY|ГЕНРИ"; }
image_audioStacy() { cassette audioStacy 1802 '#efd9d6' '#7a4a8a' 3 12 "STACY|СТЕЙСИ" "Sept. 1979|сент. 1979"; }
image_audioHelen() { cassette audioHelen 1803 '#d8e3ea' '#3f6e8c' -2 20 "HELEN|ХЕЛЕН"; }

# ---- Rating emoji ------------------------------------------------------------------------------

# arc_pts CX CY RX RY FROM TO: an open polyline along an elliptic arc (angles in degrees, clockwise
# on screen from the +x axis); ImageMagick 6 closes its own arcs with a chord when stroked.
arc_pts() {
    awk -v cx="$1" -v cy="$2" -v rx="$3" -v ry="$4" -v a0="$5" -v a1="$6" 'BEGIN {
        printf "polyline"
        for (i = 0; i <= 48; i++) { t = (a0 + (a1 - a0) * i / 48) * 3.14159265 / 180
            printf " %.1f,%.1f", cx + rx * cos(t), cy + ry * sin(t) }
    }'
}

# emoji N FACE FEATURES: a round face (FEATURES: MVG for the mouth and any tear) drawn at twice
# the size and scaled down to 180 x 180.
emoji() {
    local n=$1 face=$2 features=$3
    convert -size 360x360 xc:none -fill "$face" -stroke '#3a2a1a' -strokewidth 10 -draw "circle 180,180 180,24" \
        -fill '#3a2a1a' -stroke none -draw "ellipse 125,145 16,24 0,360" -draw "ellipse 235,145 16,24 0,360" \
        -draw "fill none stroke #3a2a1a stroke-width 14 stroke-linecap round stroke-linejoin round $features" \
        \( -size 360x360 xc:none -fill white -draw "fill-opacity 0.3 ellipse 135,72 48,18 0,360" -blur 0x5 \) \
        -compose over -composite -resize 180x180 "$I/Emoji$n.miff"
    save "$I/Emoji$n.miff" "Emoji$n" alpha
}

# From very sad (a tear) to very happy (an open smile).
image_Emoji1() { emoji 1 '#d9594c' "$(arc_pts 180 292 62 48 205 335) fill #7fc4ea stroke none path 'M 112,178 Q 96,228 112,236 Q 128,228 112,178 Z'"; }
image_Emoji2() { emoji 2 '#ee8f45' "$(arc_pts 180 282 56 24 205 335)"; }
image_Emoji3() { emoji 3 '#f0c84a' "line 125,252 235,252"; }
image_Emoji4() { emoji 4 '#a8cf63' "$(arc_pts 180 222 62 38 25 155)"; }
image_Emoji5() { emoji 5 '#5fb85e' "fill #3a2a1a ellipse 180,222 74,66 0,180 fill #ffffff stroke none ellipse 180,226 58,16 0,180"; }

# ---- Rewind icon and logo ----------------------------------------------------------------------

# rewind: a white counter-clockwise circular arrow on transparency (the game tints it).
image_rewind() {
    convert -size 480x480 xc:none -fill none -stroke white -strokewidth 44 \
        -draw "stroke-linecap round stroke-linejoin round $(arc_pts 240 250 150 150 -60 240)" \
        -fill white -stroke none -draw "polygon 250,86 338,70 288,166" \
        -resize 120x120 "$I/rewind.miff"
    save "$I/rewind.miff" rewind alpha
}

# logo: "VESPERHOLM" in pale, weathered capitals with a warm glow, on transparency.
image_logo() {
    local text=VESPERHOLM
    convert -size 2000x480 xc:none -font "$FONT_SERIF" -pointsize 190 -kerning 26 -fill white \
        -gravity center -annotate +0+10 "$text" "$I/logo-text.miff"
    # Weathering: flecks and a few scratches knocked out of the letters.
    convert -size 400x96 xc: -seed 1901 +noise Random -colorspace Gray -blur 0x0.7 -resize 2000x480! \
        -threshold 78% -negate \
        -stroke black -strokewidth 3 -draw "line 300,150 520,330" -draw "line 1240,120 1330,380" \
        -draw "line 900,300 1100,260" "$I/logo-wear.miff"
    convert "$I/logo-text.miff" \( +clone -alpha extract "$I/logo-wear.miff" -compose multiply -composite \) \
        -alpha off -compose copy_opacity -composite -fill '#ece6d6' -colorize 100% "$I/logo-face.miff"
    convert "$I/logo-text.miff" -fill '#f2c879' -colorize 100% -channel A -blur 0x30 -evaluate multiply 0.85 \
        +channel "$I/logo-glow.miff"
    # A thin beam of light under the word, clear of its letters, fading at both ends.
    convert -size 2000x480 xc:none \( -size 2000x8 gradient:none-'#f6e3b0' \( +clone -flop \) \
        -compose multiply -composite -blur 0x3 \) -geometry +0+352 -compose over -composite "$I/logo-beam.miff"
    convert "$I/logo-glow.miff" "$I/logo-beam.miff" -compose over -composite "$I/logo-face.miff" \
        -compose over -composite -trim +repage -bordercolor none -border 30 -resize 750x "$I/logo.miff"
    save "$I/logo.miff" logo alpha
}

# icon: the desktop's picture of the game: a weathered "V" with the logo's glow on the chat's dark,
# 256 points square.
image_icon() {
    convert -size 1024x1024 xc:none -font "$FONT_SERIF" -pointsize 760 -fill white \
        -gravity center -annotate +0+40 V "$I/icon-letter.miff"
    convert "$I/icon-letter.miff" -fill '#f2c879' -colorize 100% -channel A -blur 0x40 -evaluate multiply 0.9 \
        +channel "$I/icon-glow.miff"
    convert -size 1024x1024 xc:'#0A0908' -fill none -stroke '#2a2723' -strokewidth 24 \
        -draw "roundrectangle 12,12 1011,1011 120,120" "$I/icon-ground.miff"
    convert "$I/icon-ground.miff" "$I/icon-glow.miff" -compose over -composite \
        \( "$I/icon-letter.miff" -fill '#ece6d6' -colorize 100% \) -compose over -composite \
        -resize 256x256 "$I/icon.miff"
    save "$I/icon.miff" icon
    # The desktop's usual sizes of it (the package puts them under the hicolor theme).
    local size
    for size in 16 24 32 48 64 128; do
        mkdir -p "$ROOT/resources/desktop/icons/${size}x${size}"
        convert "$I/icon.miff" -resize "${size}x${size}" "${PNG[@]}" -depth 8 \
            "PNG24:$ROOT/resources/desktop/icons/${size}x${size}/vesperholm.png"
    done
}

ALL=(map1Floor map2Floor paper notebook1 notebook2 notebook3 notebook4 audioHenry audioStacy audioHelen
     Emoji1 Emoji2 Emoji3 Emoji4 Emoji5 rewind logo icon)

# draw LANG NAME: one picture in one language (a picture without lettering only in "en", which
# stands for none).
draw() {
    local n known=0
    declare -F "image_$2" >/dev/null || { echo "images: no picture $2 (${ALL[*]})" >&2; exit 2; }
    for n in "${LETTERED[@]}"; do [ "$n" = "$2" ] && known=1; done
    [ "$1" = en ] || [ $known = 1 ] || { echo "images: $2 has no lettering, so no $1/$2" >&2; exit 2; }
    LNG=$1
    "image_$2"
}

if [ $# -eq 0 ]; then set -- "${ALL[@]}"; fi
for arg in "$@"; do
    case $arg in
        */*) draw "${arg%%/*}" "${arg#*/}" ;;
        *) for l in "${LANGS[@]}"; do
               [ "$l" = en ] || [[ " ${LETTERED[*]} " == *" $arg "* ]] || continue
               draw "$l" "$arg"
           done ;;
    esac
done

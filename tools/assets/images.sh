#!/usr/bin/env bash
# The game's pictures, drawn with ImageMagick into resources/images/<name>.png: the two floor plans,
# the hospital list's paper, four notebook pages, three cassette covers, the rating emoji, the
# rewind icon and the logo. Randomness (paper grain, stains, wobble) comes from fixed seeds.
#
#   tools/assets/images.sh [NAME…]    # all pictures, or only the named ones (map1Floor, Emoji3…)
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/lib.sh"

I="$WORK/images"
mkdir -p "$I" "$IMAGES_OUT"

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

# save IMG NAME [alpha]: writes resources/images/NAME.png (RGB, or RGBA when asked).
save() { local f=PNG24; [ "${3:-}" = alpha ] && f=PNG32; convert "$1" "${PNG[@]}" -depth 8 "$f:$IMAGES_OUT/$2.png"; log "image: $2"; }

# ---- Floor plans -------------------------------------------------------------------------------

# plan NAME SEED TITLE DRAW…: pencil lines (ImageMagick -draw primitives) and labels over paper.
# Labels are "x,y,angle,size,text" after the "--" argument.
plan() {
    local name=$1 seed=$2 title=$3; shift 3
    local draws=() labels=() l x y a s t
    while [ $# -gt 0 ] && [ "$1" != -- ]; do draws+=(-draw "$1"); shift; done
    [ $# -gt 0 ] && shift
    labels=("$@")
    paper "$I/$name-paper.miff" 750 1000 "$seed" '#cdb995' '#f3ead6' 0.4
    # Walls in black on white, doors erased in white; drawn twice, a little apart, like a sketch.
    convert -size 750x1000 xc:white -fill none -stroke black -strokewidth 5 \
        "${draws[@]}" "$I/$name-lines.miff"
    convert -size 750x1000 xc:white -fill none -stroke black -strokewidth 1.5 \
        "${draws[@]}" -roll +3-2 "$I/$name-lines2.miff"
    convert "$I/$name-lines.miff" \( "$I/$name-lines2.miff" -fill white -colorize 35% \) -compose multiply -composite \
        "$I/$name-lines.miff"
    local args=(-font "$FONT_HAND" -fill black -stroke none)
    args+=(-pointsize 54 -annotate -2x-2+70+95 "$title")
    for l in "${labels[@]}"; do
        IFS=, read -r x y a s t <<<"$l"
        args+=(-pointsize "$s" -annotate "${a}x${a}+$x+$y" "$t")
    done
    convert "$I/$name-lines.miff" "${args[@]}" "$I/$name-lines.miff"
    wobble "$I/$name-lines.miff" $((seed + 2)) 10
    graphite "$I/$name-lines.miff" $((seed + 3))
    convert "$I/$name-paper.miff" "$I/$name-lines.miff" -compose multiply -composite "$I/$name.miff"
    ring "$I/$name.miff" 600 840 70 $((seed + 4))
    crease "$I/$name.miff" horizontal 500
    save "$I/$name.miff" "$name"
}

# Door gaps are white rectangles over a wall; doors swing as thin arcs.
door_h() { echo "stroke white fill white rectangle $1,$(($2 - 6)) $(($1 + 40)),$(($2 + 6))"; }   # gap in a horizontal wall
door_v() { echo "stroke white fill white rectangle $(($1 - 6)),$2 $(($1 + 6)),$(($2 + 40))"; }  # gap in a vertical wall
steps() {   # steps X0 Y0 X1 Y1: a stair flight
    local y out=""
    for ((y = $2 + 20; y < $4; y += 22)); do out+="line $1,$y $3,$y "; done
    echo "stroke-width 2.5 $out stroke-width 5"
}
beds() {    # beds X Y COUNT: beds along a wall
    local i out=""
    for ((i = 0; i < $3; i++)); do out+="rectangle $(($1 + i * 58)),$2 $(($1 + i * 58 + 36)),$(($2 + 70)) "; done
    echo "stroke-width 2.5 $out stroke-width 5"
}
waves() {   # a line of sea waves at Y
    local x out="path 'M 60,$1"
    for ((x = 60; x < 690; x += 40)); do out+=" Q $((x + 10)),$(($1 - 12)) $((x + 20)),$1 T $((x + 40)),$1"; done
    echo "stroke-width 2.5 $out' stroke-width 5"
}
compass() { echo "stroke-width 3 line 705,135 705,60 polygon 705,50 695,75 715,75 stroke-width 5"; }

image_map1Floor() {
    plan map1Floor 1101 "Floor 1" \
        "rectangle 70,170 680,900" "line 70,480 680,480" "line 70,560 680,560" \
        "line 270,170 270,480" "line 430,170 430,480" "line 560,170 560,480" \
        "line 330,560 330,900" "line 530,560 530,900" "line 530,720 680,720" \
        "$(door_h 150 480)" "$(door_h 330 480)" "$(door_h 475 480)" "$(door_h 600 480)" \
        "$(door_h 180 560)" "$(door_h 410 560)" "$(door_h 585 560)" "$(door_h 585 720)" \
        "$(door_h 140 170)" "$(door_v 70 500)" \
        "$(steps 575 180 665 470)" "$(beds 90 810 4)" "$(waves 935)" "$(waves 958)" "$(compass)" \
        "stroke-width 3 line 170,120 170,160 polygon 170,168 162,150 178,150 stroke-width 5" \
        -- \
        "190,125,-2,30,Entrance" "95,330,-3,34,Hall" "285,320,2,28,Doctor's" "292,352,2,28,office" \
        "440,330,-4,28,Pharmacy" "575,160,0,28,Stairs" "250,532,-1,34,Corridor" \
        "120,660,-3,40,Ward A" "345,720,3,30,Dining" "360,752,3,30,hall" "545,650,-2,30,Kitchen" \
        "545,800,2,30,Boiler" "560,832,2,30,room" "600,870,0,24,down" "693,44,0,30,N" "300,994,-1,26,the sea"
}

image_map2Floor() {
    plan map2Floor 1201 "Floor 2" \
        "rectangle 70,170 680,900" "line 70,480 680,480" "line 70,560 680,560" \
        "line 250,170 250,480" "line 450,170 450,480" "line 560,170 560,480" \
        "line 300,560 300,900" "line 480,560 480,900" "line 480,730 680,730" \
        "$(door_h 140 480)" "$(door_h 330 480)" "$(door_h 485 480)" "$(door_h 600 480)" \
        "$(door_h 160 560)" "$(door_h 370 560)" "$(door_h 560 560)" "$(door_v 480 780)" \
        "$(door_h 160 900)" "stroke-dasharray 12 10 rectangle 70,900 300,955" \
        "$(steps 575 180 665 470)" "$(beds 85 200 3)" "$(beds 265 200 3)" "$(compass)" \
        "stroke-width 2.5 rectangle 150,680 230,760 stroke-width 5" \
        -- \
        "90,380,-3,40,Ward B" "280,390,2,40,Ward C" "468,330,-3,30,Bath" "575,160,0,28,Stairs" \
        "250,532,-1,34,Corridor" "95,640,-2,30,Operating" "115,672,-2,30,room" "315,700,3,30,Head" \
        "318,732,3,30,doctor" "510,660,-2,32,Archive" "505,830,2,30,Isolation" "120,990,-1,28,Balcony" \
        "693,44,0,30,N"
}

# ---- Paper of the hospital list ----------------------------------------------------------------

image_paper() {
    paper "$I/paper.miff" 750 1100 1301 '#c9b58e' '#f4ebd7' 0.5
    # A faint typed heading and ruled columns, the list itself comes from the game's text.
    convert "$I/paper.miff" \( -size 750x1100 xc:none -font "$FONT_TYPE" -fill '#3a3128' \
        -pointsize 30 -annotate +150+110 "VESPERHOLM SANATORIUM" \
        -pointsize 22 -annotate +235+150 "Register of patients" \
        -stroke '#3a3128' -strokewidth 1.5 -draw "line 70,180 680,182" -draw "line 70,186 680,188" \
        -strokewidth 1 -draw "line 130,190 131,1040" -draw "line 470,191 471,1040" -draw "line 580,191 581,1040" \
        -channel A -evaluate multiply 0.45 +channel \) -compose multiply -composite "$I/paper.miff"
    local y rules=()
    for ((y = 230; y < 1040; y += 42)); do rules+=(-draw "stroke-opacity 0.22 line 70,$y 680,$((y + 1))"); done
    convert "$I/paper.miff" -stroke '#6d8aa8' -strokewidth 1 "${rules[@]}" "$I/paper.miff"
    crease "$I/paper.miff" horizontal 370
    crease "$I/paper.miff" horizontal 735
    crease "$I/paper.miff" vertical 380
    blotch "$I/paper.miff" 600 930 260 1302
    ring "$I/paper.miff" 150 300 80 1303
    save "$I/paper.miff" paper
}

# ---- Notebook pages ----------------------------------------------------------------------------

# notebook NAME SEED INK LINE…: a lined page with a spiral binding and handwriting on the first
# lines (the page's own text is shown by the game over the lower, emptier part).
notebook() {
    local name=$1 seed=$2 ink=$3; shift 3
    local y i args=() l
    paper "$I/$name.miff" 750 1000 "$seed" '#dccfae' '#faf4e4' 0.35
    local rules=()
    for ((y = 150; y < 980; y += 44)); do rules+=(-draw "line 40,$y 740,$((y + 1))"); done
    convert "$I/$name.miff" -stroke '#7e9cc0' -strokewidth 1.5 "${rules[@]}" \
        -stroke '#c2635f' -strokewidth 1.5 -draw "line 110,0 111,1000" "$I/$name.miff"
    # Spiral holes and wire along the top edge.
    local holes=()
    for ((i = 50; i < 740; i += 48)); do
        holes+=(-fill '#2b2723' -stroke none -draw "circle $i,32 $((i + 8)),32")
        holes+=(-fill none -stroke '#8d8d8d' -strokewidth 4 -draw "arc $((i - 10)),6 $((i + 10)),40 200,340")
    done
    convert "$I/$name.miff" "${holes[@]}" "$I/$name.miff"
    # Handwriting: each line sits on a rule, a little crooked.
    i=0; args=(-font "$FONT_HAND" -fill "$ink" -stroke none -pointsize 36)
    for l in "$@"; do
        rng 5; local a=$((REPLY - 2)); rng 14
        args+=(-annotate "${a}x${a}+$((125 + REPLY))+$((144 + i * 44))" "$l")
        i=$((i + 1))
    done
    convert -size 750x1000 xc:white "${args[@]}" "$I/$name-ink.miff"
    wobble "$I/$name-ink.miff" $((seed + 5)) 2
    convert "$I/$name.miff" \( "$I/$name-ink.miff" -blur 0x0.4 \) -compose multiply -composite "$I/$name.miff"
}

image_notebook1() {
    rng_seed 1401
    notebook notebook1 1401 '#1d2f6b' "12 October" "The storm again. Third night." \
        "The generator holds, barely." "Patients calm after the bell." "H. asks about the lighthouse." \
        "Must write to the mainland."
    ring "$I/notebook1.miff" 560 820 85 1402
    save "$I/notebook1.miff" notebook1
}

image_notebook2() {
    rng_seed 1501
    notebook notebook2 1501 '#222a40' "14 October" "S. will not sleep. She says" \
        "someone walks the second floor" "after lights out." "I checked. Nothing but the wind" \
        "and the doors of Ward C."
    # A small sketch of the lighthouse in the margin.
    convert -size 750x1000 xc:white -fill none -stroke '#222a40' -strokewidth 2.5 \
        -draw "polygon 600,700 640,700 632,560 608,560" -draw "rectangle 602,540 638,560" \
        -draw "polygon 600,540 620,520 640,540" -draw "line 640,548 720,520" -draw "line 640,552 720,580" \
        -draw "line 560,702 690,700" "$I/sketch.miff"
    wobble "$I/sketch.miff" 1502 4
    convert "$I/notebook2.miff" "$I/sketch.miff" -compose multiply -composite "$I/notebook2.miff"
    blotch "$I/notebook2.miff" 170 860 240 1503
    save "$I/notebook2.miff" notebook2
}

image_notebook3() {
    rng_seed 1601
    notebook notebook3 1601 '#2a2a2a' "They moved the records" "to the archive upstairs." \
        "Why lock it?" "Helen hums the same tune," "over and over." "The ferry is nine days late."
    # Two words struck through, hard.
    convert "$I/notebook3.miff" -stroke '#2a2a2a' -strokewidth 3 -draw "line 140,232 300,226" \
        -draw "line 140,236 300,238" "$I/notebook3.miff"
    ring "$I/notebook3.miff" 220 800 75 1602
    ring "$I/notebook3.miff" 300 760 72 1603
    save "$I/notebook3.miff" notebook3
}

image_notebook4() {
    rng_seed 1701
    notebook notebook4 1701 '#3b1d1d' "If you are reading this" "I was right about the island." \
        "Do not trust the lamps." "Count the doors." "Listen to the tapes" "before the water rises."
    blotch "$I/notebook4.miff" 560 300 300 1702
    blotch "$I/notebook4.miff" 300 880 220 1703
    # The bottom corner is torn away.
    convert "$I/notebook4.miff" -fill '#14110e' -stroke none \
        -draw "polygon 750,860 750,1000 600,1000 640,975 662,950 690,940 705,912 728,896" "$I/notebook4.miff"
    save "$I/notebook4.miff" notebook4
}

# ---- Recording covers --------------------------------------------------------------------------

# cassette NAME SEED LABEL STRIPE ANGLE: a cassette with a handwritten label on a dark table.
cassette() {
    local name=$1 seed=$2 label=$3 stripe=$4 angle=$5 who
    who=${name#audio}
    # Table: dark wood grain.
    convert -size 750x1000 xc: -seed "$seed" +noise Random -colorspace Gray -blur 0x1 \
        -motion-blur 0x80+90 -auto-level -level 20%,80% -colorspace sRGB +level-colors '#120c08','#3b2a1c' \
        "$I/$name.miff"
    vignette "$I/vig.miff" 750 1000 0.8
    convert "$I/$name.miff" "$I/vig.miff" -compose multiply -composite "$I/$name.miff"
    # The cassette, drawn flat, then turned and shadowed.
    local teeth="" a
    for a in 0 60 120 180 240 300; do
        teeth+="rotate $a rectangle -4,-22 4,-15 rotate -$a "
    done
    convert -size 640x400 xc:none \
        -fill '#222226' -stroke '#0c0c0e' -strokewidth 3 -draw "roundrectangle 8,8 632,392 20,20" \
        -fill "$label" -stroke none -draw "roundrectangle 40,34 600,262 10,10" \
        -fill "$stripe" -draw "rectangle 40,70 600,92" -draw "rectangle 40,226 600,240" \
        -fill '#2e2522' -stroke '#151210' -strokewidth 3 -draw "roundrectangle 170,146 470,224 36,36" \
        -fill '#4a3022' -stroke none -draw "circle 232,185 232,147" -draw "circle 408,185 408,165" \
        -fill '#e6e2da' -draw "circle 232,185 232,161" -draw "circle 408,185 408,161" \
        -fill '#2e2522' -draw "translate 232,185 $teeth" -draw "translate 408,185 $teeth" \
        -fill '#1a1a1d' -stroke '#3a3a40' -strokewidth 2 -draw "polygon 150,392 185,300 455,300 490,392" \
        -fill '#0c0c0e' -stroke none -draw "circle 230,350 230,338" -draw "circle 410,350 410,338" \
        -draw "rectangle 300,335 340,365" \
        -fill '#6a6a70' -draw "circle 24,24 24,30" -draw "circle 616,24 616,30" -draw "circle 24,376 24,382" \
        -draw "circle 616,376 616,382" -draw "circle 320,318 320,324" \
        -font "$FONT_HAND_BOLD" -fill '#1b2a66' -pointsize 64 -annotate -3x-3+70+140 "$who" \
        -font "$FONT_TYPE" -fill '#2b2b2b' -pointsize 26 -annotate +560+130 "A" \
        -pointsize 18 -annotate +505+218 "C60" \
        "$I/$name-tape.miff"
    convert "$I/$name-tape.miff" -background none -rotate "$angle" \
        \( +clone -background black -shadow 70x14+12+18 \) +swap -background none -layers merge +repage \
        "$I/$name-tape.miff"
    convert "$I/$name.miff" "$I/$name-tape.miff" -gravity north -geometry +0+170 -compose over -composite \
        "$I/$name.miff"
    # Grain and a little dust over everything.
    convert "$I/$name.miff" \( -size 750x1000 xc:gray50 -seed $((seed + 1)) -attenuate 0.25 +noise Gaussian \
        -colorspace Gray \) -compose overlay -composite "$I/$name.miff"
    save "$I/$name.miff" "$name"
}

image_audioHenry() { cassette audioHenry 1801 '#e9dfb4' '#c0533a' -4; }
image_audioStacy() { cassette audioStacy 1802 '#efd9d6' '#7a4a8a' 3; }
image_audioHelen() { cassette audioHelen 1803 '#d8e3ea' '#3f6e8c' -2; }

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
    # A thin beam of light behind the word, fading at both ends.
    convert -size 2000x480 xc:none \( -size 2000x8 gradient:none-'#f6e3b0' \( +clone -flop \) \
        -compose multiply -composite -blur 0x3 \) -geometry +0+236 -compose over -composite "$I/logo-beam.miff"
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
}

ALL=(map1Floor map2Floor paper notebook1 notebook2 notebook3 notebook4 audioHenry audioStacy audioHelen
     Emoji1 Emoji2 Emoji3 Emoji4 Emoji5 rewind logo icon)

if [ $# -eq 0 ]; then set -- "${ALL[@]}"; fi
for name in "$@"; do "image_$name"; done

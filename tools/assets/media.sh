#!/usr/bin/env bash
# The game's moving pictures, into resources/media/: "white_noise.gif" (TV static for the noise
# periods), "menuAnimation.gif" (the menus' background: the island at night, fog drifting, the
# lighthouse turning) and "intro.mov" (the intro video: a storm over the island, the title; H.264
# and AAC in a QuickTime container). Frames are drawn with ImageMagick, the video is put together
# with ffmpeg, its sound is made with sox.
#
#   tools/assets/media.sh [white_noise|menuAnimation|intro]…
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$HERE/lib.sh"
source "$HERE/synth.sh"

M="$WORK/media"
mkdir -p "$M" "$MEDIA_OUT"

# ---- White noise -------------------------------------------------------------------------------

# 200 x 200, 12 frames at 60 ms: grey static in 16 levels with scan lines and a bright band that
# rolls down once per loop.
media_white_noise() {
    local i frames=()
    for ((i = 0; i < 12; i++)); do
        local band=$((i * 200 / 12))
        convert -size 200x100 xc:gray50 -seed $((2100 + i)) +noise Random -colorspace Gray \
            -scale 200x200! -level 10%,90% \
            \( -size 200x200 xc:black -fill gray25 -draw "rectangle 0,$band 200,$((band + 36))" \
               -fill gray12 -draw "rectangle 0,$(((band + 100) % 200)) 200,$(((band + 100) % 200 + 10))" -blur 0x6 \) \
            -compose screen -composite \
            \( -size 1x2 xc:white -fill gray70 -draw "point 0,1" -write mpr:lines +delete -size 200x200 tile:mpr:lines \) \
            -compose multiply -composite -posterize 16 "$M/noise-$i.miff"
        frames+=("$M/noise-$i.miff")
    done
    convert -delay 6 "${frames[@]}" -loop 0 +dither -colors 16 "$MEDIA_OUT/white_noise.gif"
    log "media: white_noise.gif"
}

# ---- Menu animation ----------------------------------------------------------------------------

W=320 H=568   # portrait, scaled up to the screen by the game

# scene_night OUT: the still part of the menu picture: sky, sea, the island with the sanatorium
# and the lighthouse (its lamp at 252,318), one lit window.
scene_night() {
    local out=$1
    convert -size ${W}x380 gradient:'#090c12'-'#2b3545' \
        \( -size $((W / 4))x95 -seed 2201 plasma:fractal -colorspace Gray -blur 0x4 -auto-level \
           -resize ${W}x380! +level 72%,100% \) -compose multiply -composite \
        \( -size 440x440 radial-gradient:white-black -level 30%,100% +level-colors black,'#3a4150' \) \
        -geometry -150-190 -compose screen -composite \
        \( -size ${W}x$((H - 380)) gradient:'#121a24'-'#040507' \) -append \
        -fill '#06080b' -stroke none \
        -draw "polygon 0,392 30,370 70,360 110,352 150,356 170,340 230,338 260,346 290,362 320,372 320,400 0,400" \
        -draw "rectangle 92,300 196,352" -draw "polygon 86,302 144,276 202,302" \
        -draw "rectangle 136,256 152,282" \
        -draw "polygon 244,340 260,340 257,322 247,322" -draw "rectangle 245,314 259,322" \
        -draw "polygon 244,314 252,306 260,314" \
        -fill '#d9b56a' -draw "rectangle 112,318 120,328" -fill '#2a2418' -draw "rectangle 160,318 168,328" \
        -fill '#3d4a5a' -draw "rectangle 128,318 136,328" \
        "$out"
    # Faint reflections on the water.
    convert "$out" -stroke '#2b3645' -strokewidth 1 \
        -draw "line 40,420 120,420" -draw "line 180,440 300,440" -draw "line 20,470 90,470" \
        -draw "line 140,500 260,500" -draw "line 60,530 160,530" -draw "stroke #3a3220 line 108,410 124,410" \
        -draw "stroke #3a3220 line 104,428 128,428" -blur 0x0.6 "$out"
}

# 32 frames at 120 ms: the beam sweeps round once, the fog drifts one fog-width, so it loops.
media_menuAnimation() {
    local n=32 i frames=()
    scene_night "$M/night.miff"
    # A fog band twice as wide as the frame, tileable, drifting left.
    convert -size $((W / 2))x40 -seed 2202 plasma:fractal -colorspace Gray -blur 0x4 -auto-level \
        \( +clone -flop \) +append -resize $((W * 2))x160! -blur 0x10 -level 25%,100% \
        \( -size $((W * 2))x160 gradient:black-white \( +clone -flip \) -compose multiply -composite \
           -level 0,25% \) -compose multiply -composite "$M/fog.miff"
    for ((i = 0; i < n; i++)); do
        local ang len alpha shift
        ang=$(calc "360 * $i / $n")
        # Seen from the side, the beam is long when it crosses the picture and short when it points
        # at us or away.
        local c x1 y1 y2
        c=$(calc "cos($ang * 3.14159265 / 180)")
        len=$(calc "24 + 270 * (($c) < 0 ? -($c) : ($c))")
        alpha=$(calc "0.12 + 0.30 * (($c) < 0 ? -($c) : ($c))")
        x1=$(calc "252 + (($c) < 0 ? -1 : 1) * $len"); y1=$(calc "318 - 20 - $len * 0.05"); y2=$(calc "318 + 20 + $len * 0.02")
        shift=$((i * W * 2 / n))
        convert "$M/night.miff" \
            \( -size ${W}x${H} xc:none -fill "rgba(246,226,170,$alpha)" -draw "polygon 252,316 $x1,$y1 $x1,$y2" \
               -blur 0x8 \) -compose screen -composite \
            \( -size ${W}x${H} xc:none -fill "rgba(255,236,180,0.9)" -draw "circle 252,318 255,318" -blur 0x2 \) \
            -compose screen -composite \
            \( "$M/fog.miff" -roll -${shift}+0 -crop ${W}x160+0+0 +repage -background none \
               -evaluate multiply 0.45 \) -geometry +0+290 -compose screen -composite \
            "$M/menu-$i.miff"
        frames+=("$M/menu-$i.miff")
    done
    convert -delay 12 "${frames[@]}" -loop 0 +dither -colors 128 -layers optimize-transparency \
        "$MEDIA_OUT/menuAnimation.gif"
    log "media: menuAnimation.gif"
}

# ---- Intro video -------------------------------------------------------------------------------

VW=854 VH=480 FPS=24 DURATION=16

# Lightning: frame → brightness of the flash (0 … 1).
flash_at() {
    awk -v f="$1" -v fps=$FPS 'BEGIN {
        t = f / fps; b = 0
        split("2.2 2.45 6.8 11.0", at, " ")
        for (k in at) { d = t - at[k]; if (d >= 0 && d < 0.5) { v = (1 - d / 0.5) ^ 2; if (v > b) b = v } }
        printf "%.3f", b
    }'
}

intro_layers() {
    # Storm clouds, wider than the frame, panned slowly.
    convert -size $((VW * 3 / 8))x$((VH / 4)) -seed 2301 plasma:fractal -colorspace Gray -blur 0x3 -auto-level \
        -resize $((VW * 3 / 2))x${VH}! -level 15%,95% -colorspace sRGB +level-colors '#05070a','#3a4454' \
        \( -size $((VW * 3 / 2))x${VH} gradient:white-'#202020' \) -compose multiply -composite "$M/sky.miff"
    # The island, the sanatorium and the lighthouse, black against the sky; the sea below.
    convert -size ${VW}x${VH} xc:none -fill '#040507' \
        -draw "polygon 0,330 60,318 140,300 220,292 300,300 380,276 470,270 560,282 640,300 720,312 854,326 854,${VH} 0,${VH}" \
        -draw "rectangle 300,228 520,284" -draw "polygon 292,230 410,190 528,230" -draw "rectangle 396,160 420,200" \
        -draw "rectangle 470,214 490,236" \
        -draw "polygon 660,306 684,306 680,236 664,236" -draw "rectangle 662,222 682,236" -draw "polygon 660,222 672,208 684,222" \
        -fill '#d9b56a' -draw "rectangle 338,246 348,258" -fill '#1c232d' -draw "rectangle 380,246 390,258" \
        -draw "rectangle 430,246 440,258" -draw "rectangle 470,246 480,258" "$M/island.miff"
    convert -size ${VW}x$((VH - 320)) gradient:'#0d1218'-'#030405' "$M/sea.miff"
    # Rain: eight frames of slanted streaks, repeated.
    local i
    for ((i = 0; i < 8; i++)); do
        convert -size ${VW}x${VH} xc:black -seed $((2310 + i)) -attenuate 1 +noise Random -colorspace Gray \
            -threshold 99.3% -motion-blur 0x14+100 -level 0,22% "$M/rain-$i.miff"
    done
    # The lighthouse lamp's glow.
    convert -size ${VW}x${VH} xc:none -fill 'rgba(255,236,180,0.95)' -draw "circle 672,216 676,216" -blur 0x3 \
        "$M/lamp.miff"
    # The title, as in the logo.
    convert -size ${VW}x${VH} xc:none -font "$FONT_SERIF" -pointsize 84 -kerning 12 -gravity center \
        \( +clone -fill '#f2c879' -annotate +0-150 VESPERHOLM -channel A -blur 0x14 +channel \) -compose over -composite \
        -fill '#ece6d6' -annotate +0-150 VESPERHOLM "$M/title.miff"
}

media_intro() {
    local n=$((FPS * DURATION)) i
    intro_layers
    mkdir -p "$M/frames"
    for ((i = 0; i < n; i++)); do
        local t flash pan beam_a fade title len x1
        t=$(calc "$i / $FPS")
        flash=$(flash_at $i)
        pan=$(calc "int($i * ($VW / 2) / $n)")
        # Fades: in from black over 1.5 s, out over the last 1.5 s; the title from 9.5 s to 11.5 s.
        fade=$(calc "($t < 1.5) ? $t / 1.5 : (($t > $DURATION - 1.5) ? ($DURATION - $t) / 1.5 : 1)")
        title=$(calc "($t < 9.5) ? 0 : (($t < 11.5) ? ($t - 9.5) / 2 : 1)")
        beam_a=$(calc "360 * $t / 6")
        local c; c=$(calc "cos($beam_a * 3.14159265 / 180)")
        len=$(calc "30 + 420 * (($c) < 0 ? -($c) : ($c))")
        x1=$(calc "672 + (($c) < 0 ? -1 : 1) * $len")
        convert "$M/sky.miff" -crop ${VW}x${VH}+${pan}+0 +repage \
            -fill white -colorize "$(calc "$flash * 55")%" \
            "$M/sea.miff" -geometry +0+320 -compose over -composite \
            \( -size $((VW / 4))x$((VH / 4)) xc:none -fill "rgba(246,226,170,0.35)" \
               -draw "polygon 168,54 $(calc "$x1 / 4"),49 $(calc "$x1 / 4"),59.5" -blur 0x2.5 -resize ${VW}x${VH}! \) \
            -compose screen -composite \
            "$M/island.miff" -compose over -composite "$M/lamp.miff" -compose screen -composite \
            \( "$M/rain-$((i % 8)).miff" -evaluate multiply 0.55 \) -compose screen -composite \
            \( "$M/title.miff" -channel A -evaluate multiply "$title" +channel \) -compose over -composite \
            -fill black -colorize "$(calc "(1 - $fade) * 100")%" \
            -depth 8 "$M/frames/f$(printf %04d $i).ppm"
    done
    intro_sound "$M/intro.wav"
    ffmpeg -v error -y -framerate $FPS -i "$M/frames/f%04d.ppm" -i "$M/intro.wav" \
        -map 0:v -map 1:a -c:v libx264 -preset slow -crf 26 -pix_fmt yuv420p -threads 1 \
        -x264-params "threads=1" -c:a aac -b:a 96k -ar 44100 -ac 2 -shortest \
        -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact \
        -f mov "$MEDIA_OUT/intro.mov"
    log "media: intro.mov"
}

# The intro's sound: wind and rain, thunder after each flash, a low drone, and the menu theme's
# first phrase on a felt piano under the title.
intro_sound() {
    local out=$1 len=$DURATION
    rng_seed 2401
    "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$M/wind.wav" synth $len pinknoise vol 0.4 bandpass 500 400 tremolo 0.2 50
    "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$M/rain.wav" synth $len whitenoise vol 0.4 highpass 2000 lowpass 7000
    local ev=() at
    for at in 2.6 7.3 11.4; do
        "${SOXR[@]}" -r $SR -c 1 -n -b 24 "$M/thunder-$at.wav" synth 5 brownnoise vol 0.5 lowpass 300 \
            fade l 0.05 5 4.6 vol 1.4
        ev+=("$M/thunder-$at.wav@$at")
    done
    place "$M/thunder.wav" "${ev[@]}"
    drone "$M/drone.wav" $len "A1+E2" lowpass 300
    line "$M/theme.wav" piano 1 "r:10 E5:1.5 C5:0.75 B4:0.75 A4:3" 0.5
    mix "$M/mix.wav" "$M/wind.wav:0.5" "$M/rain.wav:0.15" "$M/thunder.wav:1" "$M/drone.wav:0.15" "$M/theme.wav:0.8"
    "${SOXR[@]}" "$M/mix.wav" -b 16 -c 2 "$out" remix 1 1 reverb 40 50 100 100 0 -4 trim 0 $len \
        fade q 1.5 $len 1.5 norm -2
}

ALL=(white_noise menuAnimation intro)
if [ $# -eq 0 ]; then set -- "${ALL[@]}"; fi
for name in "$@"; do "media_$name"; done

#!/usr/bin/env bash
# Makes the pictures in docs/ from the real program on a virtual screen.
# Builds nothing: run ./run.sh or ./test.sh first, or point BUILD_DIR at a build.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
waveshot="$BUILD_DIR/tools/waveshot"
if [ ! -x "$waveshot" ]; then
    echo "screenshots.sh: no $waveshot; build first (./run.sh, ./test.sh or BUILD_DIR=...)" >&2
    exit 1
fi
mkdir -p docs

# shoot WIDTHxHEIGHT [NAME=VALUE...]: runs waveshot on its own virtual screen,
# in that environment, with the script on stdin.
shoot() {
    env "${@:2}" xvfb-run -a -s "-screen 0 $1x24" "$waveshot"
}

shoot 1024x768 <<'EOF'
reflected 1
steps 80
shot docs/screenshot.png
menu end
EOF

shoot 1024x768 <<'EOF'
steps 40
menu ray
wait 200
shot docs/raydiagram.png
menu end
EOF

# Past the critical angle the incidence bar snaps back, and its own handler
# draws a second diagram inside the first. Stopped first, so no wave step
# paints over the two.
shoot 1024x768 <<'EOF'
steps 40
menu stop
ratio 60
angle 40
wait 200
shot docs/nested.png
menu end
EOF

shoot 2048x1536 QT_SCALE_FACTOR=2 <<'EOF'
reflected 1
steps 80
menu ray
wait 200
shot docs/scale2.png
menu end
EOF

# A larger screen: the lower medium still fills the picture below the boundary.
shoot 1920x1080 <<'EOF'
reflected 1
steps 120
shot docs/fullhd.png
menu end
EOF

# Greek read-outs: the incidence handler's Greek wording, decimal commas.
shoot 1024x768 LC_ALL=el_GR.UTF-8 <<'EOF'
steps 40
menu stop
ratio 60
angle 20
wait 200
shot docs/greek.png
menu end
EOF

# The FRESNEL window in each graph mode: n = 1.50 at 30 degrees, and n = 0.67
# at 35 degrees, below the critical angle, where t exceeds 1. A 1024x768
# screen at 1.25 times the scale, so that the window's quarter holds the
# table and a legible graph and the other two windows look as they do there.
for setting in "150 30" "67 35"; do
    read -r ratio angle <<<"$setting"
    for mode in amplitude energy phase; do
        shoot 1280x960 QT_SCALE_FACTOR=1.25 <<EOF
steps 40
ratio $ratio
angle $angle
menu ray
fresnel 1
graph $mode
wait 300
shot docs/fresnel-$mode-$(printf '%03d' "$ratio").png
menu end
EOF
    done
done

# The FRESNEL window alone in total reflection at n2/n1 = 0.67: the table at
# the critical angle the diagram snaps to, the graph in amplitude mode with the
# shaded range; and its large form on a 1920x1080 projector.
shoot 1280x960 QT_SCALE_FACTOR=1.25 <<'EOF'
steps 40
ratio 67
angle 60
menu ray
fresnel 1
graph amplitude
wait 300
shot docs/fresnel-total-067.png fresnel
menu end
EOF

shoot 1920x1080 <<'EOF'
steps 40
ratio 67
angle 60
menu ray
fresnel 1
graph amplitude
fresnelscreen 1
wait 300
shot docs/fresnel-projector.png fresnel
menu end
EOF

# The normal and the angles over the ray diagram at the start-up values.
shoot 1024x768 <<'EOF'
steps 40
menu ray
normal 1
wait 200
shot docs/angles.png
menu end
EOF

# The program in English: the three windows, with the normal and the angles.
shoot 1024x768 <<'EOF'
language en
reflected 1
normal 1
fresnel 1
steps 80
shot docs/english.png
menu end
EOF

# The ray diagram alone at 40 degrees and n2/n1 = 1.50, with the normal and
# the angles: rays and arcs true to a protractor (incident 40, refracted 25.4).
shoot 1024x768 <<'EOF'
steps 40
menu stop
angle 40
normal 1
wait 200
shot docs/raydiagram-angles.png
menu end
EOF

# After the snap to the critical angle at n2/n1 = 0.67: total reflection, no
# refraction angle.
shoot 1024x768 <<'EOF'
steps 40
menu stop
normal 1
ratio 67
angle 60
wait 200
shot docs/snap.png
menu end
EOF

# Full screen for a projector, with the read-outs in a corner.
shoot 1920x1080 <<'EOF'
normal 1
reflected 1
steps 40
action provoli
steps 120
shot docs/projector.png screen
menu end
EOF

# The ray diagram for a projector: lines as thick as the screen is large.
shoot 1920x1080 <<'EOF'
normal 1
steps 40
action provoli
menu ray
wait 300
shot docs/projector-thick.png screen
menu end
EOF

# Huygens' construction at n2/n1 = 1.50 and 40 degrees with the reflected
# wave: the waves started afresh at that angle and stopped at once, then
# walked a step at a time three quarters of the way through the construction.
shoot 1024x768 <<'EOF'
reflected 1
ratio 150
angle 40
huygens 1
menu waves
menu stop
grown 0.75
wait 200
shot docs/huygens.png
menu end
EOF

# After the snap to the critical angle at n2/n1 = 0.67: the tangent from B′
# touches A's wavelet at B′ itself, and the refracted wave runs along the
# boundary.
shoot 1024x768 <<'EOF'
steps 40
menu stop
huygens 1
ratio 67
angle 60
wait 200
shot docs/huygens-critical.png
menu end
EOF

# The guide, from F1.
shoot 1024x768 <<'EOF'
action voitheia
wait 300
shot docs/help.png voitheia
menu end
EOF

# A printed page: the ray diagram with the normal and angles, the read-outs
# and the FRESNEL table, printed to PDF and seen at 100 dpi.
printed=$(mktemp -d)
trap 'rm -rf "$printed"' EXIT
shoot 1024x768 <<EOF2
normal 1
fresnel 1
steps 20
menu ray
wait 200
print $printed/page.pdf
menu end
EOF2
pdftoppm -r 100 -png -singlefile "$printed/page.pdf" docs/print

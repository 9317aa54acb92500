#!/bin/sh
# Whole process against whole process: zentavo-cli and gnuplot each start,
# draw x^2-y^2 over [-2,2]^2 on a 60 x 60 grid with hidden parts removed and
# write a 1000x700 PNG. Needs gnuplot (gnuplot-nox) and hyperfine; neither is
# a project dependency.
# usage: bench/compare_gnuplot_3d.sh [path/to/zentavo-cli, default build/zentavo-cli]
set -eu
CLI=${1:-build/zentavo-cli}
OUT=${TMPDIR:-/tmp}/zv-compare-3d
mkdir -p "$OUT"
cat > "$OUT/saddle.gp" <<GP
set terminal pngcairo size 1000,700
set output "$OUT/g.png"
set hidden3d
set isosamples 60,60
set xrange [-2:2]
set yrange [-2:2]
splot x**2-y**2
GP
export QT_QPA_PLATFORM=offscreen
hyperfine --warmup 3 --runs 20 \
  -n zentavo-cli-fast "$CLI plot3d --size 1000x700 --view -2,2,-2,2 --grid 60 -o $OUT/z.png 'x^2-y^2'" \
  -n zentavo-cli-slow "$CLI plot3d --slow --size 1000x700 --view -2,2,-2,2 --grid 60 -o $OUT/zs.png 'x^2-y^2'" \
  -n gnuplot-pngcairo "gnuplot $OUT/saddle.gp"

#!/bin/sh
# Implicit curves, whole process against whole process: zentavo-cli traces
# five implicit curves (circle, lemniscate, Cassini ovals, folium, rose) and
# gnuplot draws the level-0 contour of the same functions, each writing an
# 800x600 PNG of the view [-4,4]x[-3,3].
# Needs gnuplot (gnuplot-nox) and hyperfine; neither is a project dependency.
# usage: bench/compare_gnuplot_implicit.sh [path/to/zentavo-cli, default build/zentavo-cli]
set -eu
CLI=${1:-build/zentavo-cli}
OUT=${TMPDIR:-/tmp}/zv-compare-implicit
mkdir -p "$OUT"
cat > "$OUT/implicit.gp" <<'GP'
set terminal pngcairo size 800,600
set output "OUTFILE"
set view map
unset surface
set contour base
set cntrparam levels discrete 0
set isosamples 200,150
set xrange [-4:4]
set yrange [-3:3]
unset key
splot x**2+y**2-13, (x**2+y**2)**2-8*(x**2-y**2), ((x-1)**2+y**2)*((x+1)**2+y**2)-0.9, \
      x**3+y**3-3*x*y, (x**2+y**2)**3-4*(x**2-y**2)**2
GP
sed -i "s|OUTFILE|$OUT/g.png|" "$OUT/implicit.gp"
export QT_QPA_PLATFORM=offscreen
hyperfine --warmup 3 --runs ${RUNS:-20} \
  -n zentavo-cli "$CLI plot --size 800x600 --view -4,4,-3,3 -o $OUT/z.png 'xx+yy=13' '(xx+yy)^2=8(xx-yy)' '((x-1)^2+yy)((x+1)^2+yy)=0.9' 'x^3+y^3=3xy' '(xx+yy)^3=4(xx-yy)^2'" \
  -n gnuplot-contour "gnuplot $OUT/implicit.gp"

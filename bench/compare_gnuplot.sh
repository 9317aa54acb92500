#!/bin/sh
# Whole process against whole process: zentavo-cli and gnuplot each start,
# plot the same ten functions and write a 1000x700 PNG.
# Needs gnuplot (gnuplot-nox) and hyperfine; neither is a project dependency.
# usage: bench/compare_gnuplot.sh [path/to/zentavo-cli, default build/zentavo-cli]
set -eu
CLI=${1:-build/zentavo-cli}
OUT=${TMPDIR:-/tmp}/zv-compare
mkdir -p "$OUT"
cat > "$OUT/ten.gp" <<'GP'
set terminal pngcairo size 1000,700
set output "OUTFILE"
set samples 1000
set xrange [-5:5]
set yrange [-3.5:3.5]
plot sin(x), cos(2*x), x**2/10, tan(x), exp(-x**2), log(abs(x)+1), sqrt(abs(x)), x**3/50-x, sin(x)/x, atan(x)
GP
sed -i "s|OUTFILE|$OUT/g.png|" "$OUT/ten.gp"
export QT_QPA_PLATFORM=offscreen
hyperfine --warmup 3 --runs ${ZV_RUNS:-20} \
  -n zentavo-cli "$CLI plot --size 1000x700 --view -5,5,-3.5,3.5 -o $OUT/z.png 'sin(x)' 'cos(2x)' 'x^2/10' 'tan(x)' 'exp(-x^2)' 'ln(abs(x)+1)' 'sqrt(abs(x))' 'x^3/50-x' 'sin(x)/x' 'atan(x)'" \
  -n gnuplot-pngcairo "gnuplot $OUT/ten.gp"

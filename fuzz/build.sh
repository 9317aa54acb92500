#!/usr/bin/env bash
# Builds the formula and document fuzzers in build-fuzz/ with clang, libFuzzer, ASan and UBSan.
# Run:  build-fuzz/fuzz/formula_fuzzer -max_len=160 -timeout=30 CORPUS_DIR fuzz/corpus
# (new inputs go to the first directory; keep fuzz/corpus for the seeds). The
# long timeout leaves room for the parse-time test evaluations of big ITER
# counts, which are slow under the sanitizers.
# Run:  build-fuzz/fuzz/document_fuzzer -max_len=20000 -timeout=30 CORPUS_DIR
# (seed the corpus with documents the program wrote).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DZV_BUILD_FUZZ=ON -DZV_BUILD_GUI=OFF -DZV_BUILD_TESTS=OFF
cmake --build "$root/build-fuzz" --target formula_fuzzer document_fuzzer -j"${JOBS:-1}"

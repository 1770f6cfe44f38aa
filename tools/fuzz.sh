#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for SECONDS seconds
# (default 60) from its seed corpus in fuzz/corpus/<target>. New inputs go to a work corpus under
# build-fuzz/; a crash or a hang leaves its input in build-fuzz/artifacts/ and stops the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOVIK_FUZZ=ON -DTOVIK_GUI=OFF -DTOVIK_TESTS=OFF -DTOVIK_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"
mkdir -p build-fuzz/artifacts
for target in build-fuzz/fuzz/fuzz_*; do
    name=$(basename "$target")
    work=build-fuzz/corpus/$name
    mkdir -p "$work"
    echo "== $name ($seconds s)"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
        -artifact_prefix=build-fuzz/artifacts/"$name"- "$work" "fuzz/corpus/$name" 2>&1 | tail -3
done
echo "Aucun plantage trouvé."

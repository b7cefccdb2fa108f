#!/usr/bin/env bash
# Fuzzes one harness for SECONDS seconds, then merges the inputs that reached
# new code into its committed corpus. Harnesses:
#   reader      the .tmu reader (corpus tests/fuzz/corpus), the default
#   filetool    the stored single-hole reader, split, merge and section repair
#               (tests/fuzz/filetool-corpus)
#   evaluation  the road after reading: conversion, section evaluation and the
#               strength pipeline (tests/fuzz/evaluation-corpus)
# Inputs that fail are kept in build-fuzz/artifacts/HARNESS/ and make the
# script fail; fuzzing goes on after a failure until the time is up.
# FUZZ_JOBS=N fuzzes in N processes side by side (default 1). Several
# harnesses may run at the same time once one run has built them all.
set -euo pipefail

usage() {
  echo "usage: $0 SECONDS [reader|filetool|evaluation]" >&2
  exit 2
}
if [[ $# -lt 1 || $# -gt 2 || ! $1 =~ ^[1-9][0-9]*$ ]]; then
  usage
fi
seconds=$1
harness=${2:-reader}
jobs=${FUZZ_JOBS:-1}

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
case $harness in
  reader) target=tmureaderfuzzer corpus="$root/tests/fuzz/corpus" ;;
  filetool | evaluation) target=${harness}fuzzer corpus="$root/tests/fuzz/$harness-corpus" ;;
  *) usage ;;
esac
artifacts="$build/artifacts/$harness"
fuzzer="$build/tests/fuzz/$target"
# One analysed point takes 4096 + 24712 + 75096 = 103904 bytes.
limits=(-max_len=110000 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts/")

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DFUZZ=ON -DSANITIZE=ON -DWERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target tmureaderfuzzer filetoolfuzzer evaluationfuzzer

# The harness writes every input to a file: keep the scratch space in memory
# where possible. Temporary files of the fuzzer and of the harness go there
# too, so nothing is left behind by inputs that abort.
memory=/dev/shm
[[ -d $memory && -w $memory ]] || memory=${TMPDIR:-/tmp}
scratch=$(mktemp -d -p "$memory")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus" "$scratch/tmp"
cp -- "$corpus"/* "$scratch/corpus/"
rm -rf "$artifacts"
mkdir -p "$artifacts"
export TMPDIR="$scratch/tmp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
"$fuzzer" "${limits[@]}" -fork="$jobs" -ignore_crashes=1 -max_total_time="$seconds" "$scratch/corpus" || status=$?
# New edges only, not new hit counts: keeps the committed corpus small.
"$fuzzer" "${limits[@]}" -merge=1 -use_counters=0 "$corpus" "$scratch/corpus"

echo "corpus: $(find "$corpus" -type f | wc -l) files, $(du -sh "$corpus" | cut -f1)"
shopt -s nullglob
failures=("$artifacts"/*)
if ((${#failures[@]} > 0)); then
  echo "failing inputs:" >&2
  printf '  %s\n' "${failures[@]}" >&2
fi
if ((status != 0 || ${#failures[@]} > 0)); then
  echo "the fuzzer failed (exit status $status)" >&2
  exit 1
fi

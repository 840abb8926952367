#!/usr/bin/env bash
# Builds and runs the benchmarks (never part of the tests). Each case runs in a
# process of its own, on work files made for the run in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
command -v /usr/bin/time >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends time >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DAWARD_BUILD_TESTS=OFF -DAWARD_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target award-bench award-log-print >/dev/null
bench=build-bench/bench/award-bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

sizes=(40 4000 32767)
for n in "${sizes[@]}"; do "$bench" make "$work/f$n" "$n"; done

echo "== start-up work-file scan"
for n in "${sizes[@]}"; do "$bench" scan "$work/f$n" 20; done
echo "== process start to main window shown (offscreen)"
for n in "${sizes[@]}"; do "$bench" window "$work/f$n" 10; done
echo "== print run to PDF, sheet drawn (one file a page)"
for format in 40 80 B; do
  for n in "${sizes[@]}"; do "$bench" print "$work/f$n" "$format" 3; done
done
echo "== every page of the run in one PDF file (PDFファイルに保存)"
for n in "${sizes[@]}"; do "$bench" pdf-one "$work/f$n" 3; done
echo "== print preview: first page shown, then the last page"
for n in "${sizes[@]}"; do "$bench" preview "$work/f$n" 5; done
echo "== electronic log"
for n in "${sizes[@]}"; do "$bench" elog "$work/f$n" 10; done
echo "== award selection (contacts made in memory)"
"$bench" award-select 100000 20
echo "== the League's reference lists: built-in list read into its table"
"$bench" refs-load 50
echo "== progress summary (集計) of a log of the list's numbers, after the log is open"
"$bench" award-summary 100000 20
echo "== AJD, AJA, the yearly AJA, WACA, WAGA: choice, band table, summary (contacts made in memory)"
"$bench" league-awards 100000 20
echo "== ADIF log opened (read, decoded into contacts)"
"$bench" adif-make "$work/log.adi" 100000
"$bench" adif-open "$work/log.adi" 10
echo "== map of where the award stands (--summary-map), after the 100,000-contact log is open"
"$bench" summary-map "$work/log.adi" 10
echo "== HAMLOG CSV log opened, against the same contacts as ADIF (each in a process of its own)"
"$bench" hamlog-make "$work/same" 100000
"$bench" adif-open "$work/same.adi" 10
"$bench" hamlog-open "$work/same.csv" 10
echo "== award-log-print --pdf, whole process: 32,767 contacts of an ADIF log, 40 stations, sheet drawn"
"$bench" adif-make "$work/log32767.adi" 32767
for i in 1 2 3; do
  /usr/bin/time -f "run $i: %e s elapsed, %U s user, %M KiB peak" \
    build-bench/award-log-print --callsign JA1XYZ --pdf "$work/log.pdf" "$work/log32767.adi" >/dev/null
done
pdfinfo "$work/log.pdf" | grep Pages

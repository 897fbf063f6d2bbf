#!/usr/bin/env bash
# The cost of one orvanta-convert conversion as a whole process, most of it start-up, against
# two floors: /bin/true and a trivial C++ program that builds its line in a std::string and
# prints it, linked with the package's flags (Debian's hardening: relro and bind-now), against
# the shared libstdc++ and with libstdc++ and libgcc linked in (-static-libstdc++). Each round times every command in
# turn (hyperfine, pinned to one core), each round in another order; the figures are the
# medians and spread of all rounds.
# Then what the dynamic loader does for each (LD_DEBUG=statistics), its page faults and task
# clock (perf stat, from linux-perf) and the instructions run in user space (valgrind), each
# when installed.
# Usage: bench/command_startup.sh [ORVANTA-CONVERT...]   (default: build/default/tools/orvanta-convert;
#   the package's, with Debian's flags: build/pack/tools/orvanta-convert after check-package.sh)
#   CORE (default 12), ROUNDS (default 5) and RUNS (runs per command and round, default 300)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
core=${CORE:-12} rounds=${ROUNDS:-5} runs=${RUNS:-300}
(($#)) || set -- "$root/build/default/tools/orvanta-convert"
for program; do
  [[ -x $program ]] || { echo "command_startup: no program $program" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The conversion of the issue's figures, in a locale every machine has.
export LC_ALL=C.UTF-8
request=(Weights Grams Kilograms 1)

cat >"$work/line.cpp" <<'EOF'
#include <cstdio>
#include <string>
int main(int argc, char** argv) {
  std::string line = "1.00000000000 Grams = ";
  line += argc > 4 ? argv[4] : "0.00100000000";
  line += " Kilograms\n";
  std::fputs(line.c_str(), stdout);
}
EOF
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS 2>/dev/null ||
        echo "-Wl,-z,relro -Wl,-z,now")
# shellcheck disable=SC2086  # the flags are words
c++ -O2 $flags "$work/line.cpp" -o "$work/cxx-line"
# shellcheck disable=SC2086
c++ -O2 $flags -static-libstdc++ -static-libgcc "$work/line.cpp" -o "$work/cxx-line-static"

names=(true cxx-line cxx-line-static)
commands=(/bin/true "$work/cxx-line" "$work/cxx-line-static")
for program; do
  names+=("$(realpath --relative-to="$PWD" "$program")")
  commands+=("$(realpath "$program")")
done
line() { printf '%q ' "$1" "${request[@]}"; }
width=14
for name in "${names[@]}"; do ((${#name} <= width)) || width=${#name}; done

echo "load before: $(uptime | sed 's/.*load average: //')"
for ((round = 1; round <= rounds; round++)); do
  # Each round starts one command later, so that no command always runs first or last.
  arguments=()
  for ((k = 0; k < ${#names[@]}; k++)); do
    i=$(((k + round) % ${#names[@]}))
    arguments+=(-n "${names[i]}" "$(line "${commands[i]}")")
  done
  taskset -c "$core" hyperfine -N --warmup 20 --runs "$runs" --style none \
    --export-json "$work/round$round.json" "${arguments[@]}" >/dev/null 2>"$work/warnings" ||
    { cat "$work/warnings" >&2; exit 1; }
done
echo "load after:  $(uptime | sed 's/.*load average: //')"
python3 - "${#names[@]}" "${names[@]}" "$work"/round*.json <<'PY'
import json, statistics, sys
count = int(sys.argv[1])
order, paths = sys.argv[2:2 + count], sys.argv[2 + count:]
times, medians = {name: [] for name in order}, {name: [] for name in order}
for path in paths:
    for r in json.load(open(path))["results"]:
        times[r["command"]].extend(r["times"])
        medians[r["command"]].append(statistics.median(r["times"]))
def median(name): return statistics.median(times[name])
floor, cxx = median("true"), median("cxx-line")
width = max(len(name) for name in order + ["ms per process"])
print(f"  {'ms per process':{width}} {'median':>7} {'p10..p90':>13} {'rounds':>13} {'/ true':>7} {'/ C++ line':>10}")
for name, t in times.items():
    q = statistics.quantiles(t, n=10)
    m = median(name)
    print(f"  {name:{width}} {m * 1e3:7.3f} {q[0] * 1e3:6.3f}..{q[-1] * 1e3:5.3f} "
          f"{min(medians[name]) * 1e3:6.3f}..{max(medians[name]) * 1e3:5.3f} "
          f"{m / floor:7.2f} {m / cxx:10.2f}")
print(f"  ({len(medians['true'])} rounds of {len(times['true']) // len(medians['true'])} runs; "
      "p10..p90 over all runs, rounds: the lowest and highest round median)")
PY

echo "  dynamic loader (LD_DEBUG=statistics; its time: median of 21 starts), perf stat (100 runs):"
for i in "${!names[@]}"; do
  [[ ${names[i]} == true ]] && continue
  # The subshell pins itself, so that no taskset between reports statistics of its own.
  stats=$(taskset -cp "$core" "$BASHPID" >/dev/null
          for _ in $(seq 21); do
            LD_DEBUG=statistics "${commands[i]}" "${request[@]}" 2>&1 >/dev/null
          done)
  # The figures at start, not the "final" ones that lazy binding adds to.
  figure() { sed -n "s/^[^:]*:[[:space:]]*$1: \([0-9]*\).*/\1/p" <<<"$stats"; }
  relocations=$(figure "number of relocations" | head -n 1)
  cached=$(figure "number of relocations from cache" | head -n 1)
  relative=$(figure "number of relative relocations" | head -n 1)
  cycles=$(figure "total startup time in dynamic loader" | sort -n | sed -n 11p)
  perf=
  if command -v perf >/dev/null; then
    perf=$(taskset -c "$core" perf stat -x, -e task-clock,page-faults -r 100 \
             "${commands[i]}" "${request[@]}" 2>&1 >/dev/null || true)
  fi
  clock=$(awk -F, '$3 == "task-clock" { printf "%.3f", $1 }' <<<"$perf")
  faults=$(awk -F, '$3 == "page-faults" { print $1 }' <<<"$perf")
  instructions=
  if command -v valgrind >/dev/null; then
    instructions=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "${commands[i]}" \
                     "${request[@]}" 2>&1 >/dev/null | sed -n 's/.*Collected : //p')
    instructions=", ${instructions:-?} instructions"
  fi
  printf "  %-${width}s %s relocations (%s from cache) and %s relative, %s cycles in the loader; %s ms task clock, %s page faults%s\n" \
    "${names[i]}" "${relocations:-?}" "${cached:-?}" "${relative:-?}" "${cycles:-?}" \
    "${clock:-?}" "${faults:-?}" "$instructions"
done

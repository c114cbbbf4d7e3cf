#!/usr/bin/env bash
# The checks the C++ sources pass before any test runs:
#   format      every tracked .cpp and .h is laid out as .clang-format says;
#   tidy [DIR [FILE...]]
#               clang-tidy with the project's .clang-tidy finds nothing in any
#               tracked .cpp the build in DIR (default build/) compiles (or in
#               the FILEs among them), nor in the product's headers they
#               include. It needs that build made: it reads
#               DIR/compile_commands.json and the generated moc files.
# Both run JOBS (default: all processors) files at a time and name each file
# that fails with the command that mends it.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"

case "${1:-}" in
format)
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    bad="$(git ls-files -z -- '*.cpp' '*.h' |
        xargs -0 -r -n 16 -P "$JOBS" sh -c \
            'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh | sort)"
    if [ -n "$bad" ]; then
        for f in $bad; do clang-format --dry-run "$f" 2>&1 | head -n 12; done
        echo
        echo "Not formatted as .clang-format says ($(clang-format --version | sed 's/^.*version //')):"
        for f in $bad; do echo "  $f    fix: clang-format -i $f"; done
        exit 1
    fi
    echo "clang-format: $(git ls-files -- '*.cpp' '*.h' | wc -l) files formatted"
    ;;
tidy)
    build="${2:-build}"
    shift $(($# < 2 ? $# : 2))
    database="$build/compile_commands.json"
    if [ ! -f "$database" ]; then
        echo "$database is missing: configure and build first (cmake --preset dev && cmake --build --preset dev)" >&2
        exit 2
    fi
    # The tracked sources the build compiles (the benchmarks only where it
    # builds them); moc's generated files are not ours to mend.
    compiled="$(grep -o '"file": *"[^"]*"' "$database" | sed 's/^"file": *"//; s/"$//' | sort -u)"
    files=()
    while IFS= read -r f; do
        grep -qxF "$PWD/$f" <<<"$compiled" && files+=("$f")
    done < <(git ls-files -- "${@:-*.cpp}")
    logs="$(mktemp -d)"
    trap 'rm -rf "$logs"' EXIT
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    printf '%s\0' "${files[@]}" |
        xargs -0 -r -n 1 -P "$JOBS" sh -c \
            'clang-tidy -p "$1" --quiet --warnings-as-errors="*" "$3" >"$2/$(echo "$3" | tr / _).log" 2>&1 ||
             echo "$3" >"$2/$(echo "$3" | tr / _).failed"' sh "$build" "$logs" || true
    if compgen -G "$logs/*.failed" >/dev/null; then
        # A header's finding comes once for each file that includes it.
        grep -h -A3 -E ': (error|warning): ' "$logs"/*.log | grep -v -E '^--$|^[0-9]+ (warnings?|errors?) (generated|treated)' |
            awk '/: (error|warning): /{keep = !seen[$0]++} keep' | sed 's/,-warnings-as-errors\]/]/'
        echo
        echo "clang-tidy (.clang-tidy) found the above in:"
        grep -h -o -E '^[^ :]+\.(cpp|h):[0-9]+:[0-9]+: (error|warning): ' "$logs"/*.log | cut -d: -f1 | sort -u |
            sed "s|^$PWD/||; s/^/  /"
        echo "Mend the code; where a finding is deliberate, say why in a comment and add"
        echo "// NOLINTNEXTLINE(check-name) above the line; a check unsuitable for the whole code"
        echo "leaves .clang-tidy with its reason in the comment there."
        echo "Recheck: bash scripts/check-sources.sh tidy $build FILE.cpp"
        exit 1
    fi
    echo "clang-tidy: ${#files[@]} files clean"
    ;;
*)
    echo "usage: $0 format | tidy [BUILD_DIR [FILE...]]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# includesbelow.sh - checks that the files under a folder include only headers of the folders
# allowed to them (their own layer and those below); lists every include that reaches another
# folder of the tree and fails if there is one. Headers found nowhere in the tree (the standard
# library's, generated ones) pass. The folder may be an extended regular expression of several
# ("rigdaemon/(drvrcore|include/drvrcore)"); with --code first, files in tests/ folders are left
# out (a library's tests may use the layers above it, as test programs do).
#   cmake/includesbelow.sh [--code] <folder> <allowed folder>...
set -euo pipefail
cd "$(dirname "$0")/.."
code_only=0
if [ "$1" = "--code" ]; then code_only=1; shift; fi
folder=$1
shift
allowed=("$@")
files=$(cmake/treefiles.sh)
checked=$(grep -E "^($folder)/.*\.(cpp|h|inl|in)$" <<<"$files" || true)
[ "$code_only" -eq 1 ] && checked=$(grep -v '/tests/' <<<"$checked" || true)
mapfile -t include_dirs < <(grep '/include/' <<<"$files" | sed 's|/include/.*|/include|' | sort -u)
is_allowed() {
  local path=$1 root
  for root in "${allowed[@]}"; do
    case "$path" in "$root"/*) return 0 ;; esac
  done
  return 1
}
bad=0
while IFS= read -r file; do
  [ -n "$file" ] || continue
  while IFS= read -r header; do
    [ -n "$header" ] || continue
    found=$(realpath -m --relative-to=. "$(dirname "$file")/$header")
    if [ ! -e "$found" ]; then
      found=""
      for dir in "${include_dirs[@]}"; do
        if [ -e "$dir/$header" ]; then found="$dir/$header"; break; fi
      done
    fi
    if [ -n "$found" ] && ! is_allowed "$found"; then
      echo "$file includes $found"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done <<<"$checked"
[ "$bad" -eq 0 ] && echo "$folder includes nothing outside ${allowed[*]}"
exit "$bad"

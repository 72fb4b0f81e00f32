#!/usr/bin/env bash
# treefiles.sh - the project's own files, relative to the top of the tree: git's list where the
# tree is a checkout, otherwise every file outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files
else
  find . -type f -not -path './.git/*' -not -path './build*' -not -path './out*' | sed 's|^\./||'
fi

#!/usr/bin/env bash
# foldersizes.sh - lists every folder of the tree with more files than the limit (default 50) and
# fails if there is one: a folder that large is split into subfolders by concern.
#   cmake/foldersizes.sh [limit]
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${1:-50}
over=$(cmake/treefiles.sh | awk -F/ 'NF > 1 { NF--; print }' OFS=/ | sort | uniq -c |
       awk -v limit="$limit" '$1 > limit { print $2 " holds " $1 " files" }')
if [ -n "$over" ]; then
  echo "$over"
  exit 1
fi
echo "no folder holds more than $limit files"

#!/usr/bin/env bash
# same_bytes.sh <source folder> <scratch folder> <host image>
# Builds the modules again from a copy of the sources, elsewhere and later, and compares them with dist/.
set -euo pipefail
source=$1 scratch=$2 image=$3

rm -rf "$scratch"
mkdir -p "$scratch"
cp -r "$source"/{CMakeLists.txt,CMakePresets.json,run,bench,cmake,framework,modules,standin,tests} "$scratch"
"$scratch/run" build "-DTAVRON_HOST_IMAGE=$image"
diff -r "$source/dist" "$scratch/dist"
rm -rf "$scratch"

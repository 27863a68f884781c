#!/bin/sh
# usage: check_with_olefile.sh WRITER FOLDER CHECKER
set -eu
rm -rf "$2"
mkdir -p "$2"
"$1" "$2"
exec "${FG_PYTHON:-python3}" "$3" "$2"

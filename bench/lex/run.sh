#!/bin/sh
# Tokenizes the system's C headers, preprocessed by gcc and repeated to a few
# megabytes, and prints tokens per second next to the time of reading the
# file.  usage: bench/lex/run.sh BUILDDIR [COPIES]
set -e
build=${1:?usage: run.sh BUILDDIR [COPIES]}
copies=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/all.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#include <ctype.h>
#include <time.h>
#include <signal.h>
#include <wchar.h>
#include <locale.h>
#include <errno.h>
#include <limits.h>
#include <float.h>
#include <stdint.h>
#include <inttypes.h>
#include <setjmp.h>
#include <stdarg.h>
#include <unistd.h>
#include <fcntl.h>
#include <sys/stat.h>
C
gcc -E "$work/all.c" -o "$work/one.i"
i=0
while [ $i -lt "$copies" ]; do
  cat "$work/one.i"
  i=$((i + 1))
done > "$work/big.i"
"$build/bench/lex/lexbench" "$work/big.i" 5

#!/usr/bin/env python3
"""Run tests of one native target (see runlib.py).

usage: runtest.py TARGET BUILDDIR [--debug | --profile | --nopic] [NAME.c ...]

TARGET is x86linux, x86win32, mips, alpha, sparcsun or sparcsolaris; the
programs are those of common/ and of the target's folder here unless
named (a variant runs a sample of common/).  --debug
adds -g, --profile -p (linked with gcc's -pg on x86/linux, so that the
prologues' mcount calls resolve), --nopic -pic=0.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import runlib  # noqa: E402

if __name__ == "__main__":
    sys.exit(runlib.main(sys.argv[1:]))

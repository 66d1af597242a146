#!/usr/bin/env python3
"""Internal assertions stay on in every build type.

For each build type (and for Release with -DNDEBUG in CMAKE_CXX_FLAGS),
the project is configured in a scratch directory; the compile command
CMake gives the compiler's own sources then builds a small program whose
assertion fails, and that program must stop with the assertion message.

usage: assertions.py SOURCEDIR
"""
import json
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile

CONFIGS = (["-DCMAKE_BUILD_TYPE=Release"],
           ["-DCMAKE_BUILD_TYPE=MinSizeRel"],
           ["-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
           ["-DCMAKE_BUILD_TYPE=Debug"],
           [],
           ["-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS=-DNDEBUG"])

PROGRAM = '#include <cassert>\nint main(int argc, char **) { assert(argc == 0); return 0; }\n'


def compile_flags(src, build, config):
    """The flags of the compile command of src/main.cpp under config."""
    subprocess.run(["cmake", "-S", src, "-B", build, "-G", "Ninja",
                    "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"] + config,
                   check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(build, "compile_commands.json")) as f:
        for entry in json.load(f):
            if entry["file"].endswith(os.path.join("src", "main.cpp")):
                words = shlex.split(entry["command"])
                keep, skip = [], False
                for w in words:
                    if skip:
                        skip = False
                    elif w in ("-o", "-c"):
                        skip = True
                    else:
                        keep.append(w)
                return keep
    sys.exit("no compile command for src/main.cpp")


def check(src, tmp, config):
    build = os.path.join(tmp, "build")
    shutil.rmtree(build, ignore_errors=True)
    cmd = compile_flags(src, build, config)
    prog = os.path.join(tmp, "probe.cpp")
    with open(prog, "w") as f:
        f.write(PROGRAM)
    exe = os.path.join(tmp, "probe")
    subprocess.run(cmd + [prog, "-o", exe], check=True)
    r = subprocess.run([exe], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != -signal.SIGABRT or b"Assertion" not in r.stderr:
        return "assertion did not fire (status %d)" % r.returncode
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    src = os.path.abspath(sys.argv[1])
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for config in CONFIGS:
            name = " ".join(config) or "(no build type)"
            err = check(src, tmp, config)
            print("%s %s%s" % ("FAIL" if err else "ok  ", name,
                               ": " + err if err else ""))
            failed += err is not None
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

"""Debian source packages, fetched with apt-get source through an apt
configuration of their own (deb-src lines of the machine's Debian suite,
lists and cache under the caller's cache folder), so that the machine's
own apt setup needs no deb-src lines and is left as it is."""
import os
import shutil
import subprocess
import sys


def execute(cmd, cwd):
    return subprocess.run(cmd, cwd=cwd, timeout=600, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)


def suite():
    """The Debian suite apt is configured for (bookworm, ...)."""
    with open("/etc/os-release") as f:
        for line in f:
            if line.startswith("VERSION_CODENAME="):
                return line.split("=", 1)[1].strip().strip('"')
    sys.exit("no VERSION_CODENAME in /etc/os-release")


def aptoptions(cache):
    apt = os.path.join(cache, "apt")
    for d in ("lists/partial", "cache/archives/partial"):
        os.makedirs(os.path.join(apt, d), exist_ok=True)
    sources = os.path.join(apt, "sources.list")
    with open(sources, "w") as f:
        f.write("deb-src http://deb.debian.org/debian %s main\n" % suite())
    return ["-o", "Dir::Etc::SourceList=" + sources,
            "-o", "Dir::Etc::SourceParts=" + os.path.join(apt, "none"),
            "-o", "Dir::State::Lists=" + os.path.join(apt, "lists"),
            "-o", "Dir::Cache=" + os.path.join(apt, "cache"),
            "-o", "Debug::NoLocking=1", "-qq"]


def fetch(package, cache):
    """The unpacked upstream source of a Debian source package (without
    Debian's patches), fetched once into cache/sources."""
    top = os.path.join(cache, "sources", package)
    done = os.path.join(top, "unpacked")
    if os.path.exists(done):
        return open(done).read().strip()
    shutil.rmtree(top, ignore_errors=True)
    os.makedirs(top)
    opts = aptoptions(cache)
    lists = os.path.join(cache, "apt", "lists")
    if not any(f.endswith("Sources") for f in os.listdir(lists)):
        r = execute(["apt-get"] + opts + ["update"], top)
        if r.returncode:
            sys.exit("apt-get update failed:\n" + r.stderr.decode(errors="replace"))
    r = execute(["apt-get"] + opts + ["source", "--download-only", package], top)
    dscs = [f for f in os.listdir(top) if f.endswith(".dsc")]
    if r.returncode or not dscs:
        sys.exit("apt-get source %s failed:\n%s" % (package, r.stderr.decode(errors="replace")))
    r = execute(["dpkg-source", "--skip-patches", "-x", dscs[0], "src"], top)
    if r.returncode:
        sys.exit("dpkg-source failed:\n" + r.stdout.decode(errors="replace"))
    src = os.path.join(top, "src")
    with open(done, "w") as f:
        f.write(src)
    return src

#!/usr/bin/env python3
"""Checks the object comparer on pairs of tiny objects that GNU as builds
from one assembly source and a copy changed in one thing: each change
must be reported (exit status 1, a line naming what differs), and pairs
that differ only where the comparer must not look are equal (status 0).

  elfcmptest.py

A missing as or objdump skips (status 77), except under CI=true.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import elfcmp  # noqa: E402

BASE = """\
.stabs "tov4_compiled.",0x3c,0,0,0
.stabs "t.c",100,0,3,.LLtext0
.text
.LLtext0:
.stabs "int:t1=r1;-2147483648;2147483647;",128,0,0,0
.globl f
.align 16
.type f,@function
f:
pushl %ebp
movl %esp,%ebp
.stabn 0x44,0,7,.LL1-f
.LL1:
movl $1,%eax
call g
movl v,%eax
movl %ebp,%esp
popl %ebp
ret
.Lf2:
.size f,.Lf2-f
.stabs "f:F1",36,0,0,f
.data
.globl v
.align 4
.type v,@object
.size v,4
v:
.long 5
.long .LLtext0
.stabs "v:G1",32,0,0,0
.section .rodata,"a"
.byte 1
.ident "TOV: 4.2"
"""

# (what, text replaced, replacement, status, words the report must hold)
CASES = [
    ("a byte of code", "movl $1,%eax", "movl $2,%eax", 1,
     [".text: bytes differ from offset", "mov"]),
    ("a relocation type", "call g", "call g@PLT", 1,
     ["relocations of .text", "R_386_PLT32", "R_386_PC32"]),
    ("a relocation's symbol", "call g", "call h", 1,
     ["relocations of .text", " h", " g"]),
    ("a symbol's size", ".size v,4", ".size v,8", 1,
     ["symbol v: size 0x8, not 0x4"]),
    ("a symbol's binding", ".globl v\n", "", 1,
     ["symbol v: binding LOCAL, not GLOBAL"]),
    ("a symbol's type", ".type v,@object", ".type v,@function", 1,
     ["symbol v: type FUNC, not OBJECT"]),
    ("a symbol's visibility", ".globl v\n", ".globl v\n.hidden v\n", 1,
     ["symbol v: visibility HIDDEN, not DEFAULT"]),
    ("a missing symbol", ".globl v\n", ".globl v\n.globl w\nw:\n", 1,
     ["symbol w: not expected"]),
    ("a stab's desc", ".stabn 0x44,0,7,", ".stabn 0x44,0,8,", 1,
     [".stab entry 3", "desc 8", "desc 7"]),
    ("a stab's string", '"v:G1"', '"w:G1"', 1,
     [".stab entry", "'w:G1'", "'v:G1'"]),
    ("a stab's value", ".stabs \"f:F1\",36,0,0,f", ".stabs \"f:F1\",36,0,0,v",
     1, ["relocations of .stab"]),
    ("one stab more", '.stabs "v:G1",32,0,0,0',
     '.stabs "v:G1",32,0,0,0\n.stabs "w:G1",32,0,0,0', 1,
     [".stab header: desc (entry count) 7, not 6", ".stab entry 6"]),
    ("a section's alignment", ".align 4\n", ".align 8\n", 1,
     ["section .data: align 8, not 4"]),
    ("a section's flags", '.rodata,"a"', '.rodata,"aw"', 1,
     ["section .rodata: flags 3, not 2"]),
    ("a data word", ".long 5", ".long 6", 1,
     [".data: bytes differ from offset 0x0", "05 00 00 00", "06 00 00 00"]),
    ("a new section", ".ident", ".section .rodata.x\n.byte 1\n.ident", 1,
     ["section .rodata.x: not expected"]),
    ("two stabs fewer", '.stabs "tov4_compiled.",0x3c,0,0,0\n.stabs "t.c",100,'
     '0,3,.LLtext0\n', "", 1, ["desc (entry count) 4, not 6",
                               "relocations of .stab: 1, expected 2"]),
    ("the same source", "", "", 0, []),
]


def missing(what):
    print("missing: " + what)
    sys.exit(1 if os.environ.get("CI") == "true" else 77)


def assemble(tmp, name, text, extra=(), source="x.s"):
    """Assembles text as source (named in the stab header) in a folder of
    its own."""
    d = os.path.join(tmp, name)
    os.makedirs(os.path.dirname(os.path.join(d, source)), exist_ok=True)
    with open(os.path.join(d, source), "w") as f:
        f.write(text)
    r = subprocess.run(["as", "--32", "--noexecstack"] + list(extra) +
                       [source, "-o", "x.o"], cwd=d, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT)
    if r.returncode:
        sys.exit("as failed on %s:\n%s" % (name, r.stdout.decode()))
    return os.path.join(d, "x.o")


def compare(a, b):
    r = subprocess.run([sys.executable, os.path.join(HERE, "elfcmp.py"), a, b],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return r.returncode, r.stdout.decode(errors="replace")


def restring(src, dst):
    """Copies object src to dst with the strings of .stabstr after the
    header's in reverse order and the stabs' offsets moved to match: the
    same stabs, other offsets."""
    obj = elfcmp.Obj(src)
    stab, strs = obj.section(".stab"), obj.section(".stabstr")
    data = bytearray(obj.data)
    count = stab.size // 12
    offs = [struct.unpack_from("<I", stab.bytes, 12 * i)[0]
            for i in range(count)]
    header = elfcmp.cstring(strs.bytes, offs[0])
    table = b"\0" + header.encode() + b"\0"
    strings = sorted({o for o in offs[1:] if o}, reverse=True)
    moved = {0: 0}
    for o in strings:
        moved[o] = len(table)
        table += elfcmp.cstring(strs.bytes, o).encode("latin-1") + b"\0"
    assert len(table) == strs.size, (len(table), strs.size)
    data[strs.offset:strs.offset + strs.size] = table
    for i in range(1, count):
        struct.pack_into("<I", data, stab.offset + 12 * i, moved[offs[i]])
    with open(dst, "wb") as f:
        f.write(data)
    return moved != {o: o for o in moved}


def main():
    for tool in ("as", "objdump"):
        if shutil.which(tool) is None:
            missing(tool)
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        base = assemble(tmp, "base", BASE)
        for i, (what, old, new, status, words) in enumerate(CASES):
            text = BASE.replace(old, new, 1) if old else BASE
            assert old == "" or text != BASE, what
            other = assemble(tmp, "case%d" % i, text)
            got, out = compare(base, other)
            lost = [w for w in words if w not in out]
            if got != status or lost:
                failures.append("%s: status %d (expected %d), missing %s in:"
                                "\n%s" % (what, got, status, lost, out))
        # Differences the comparer must not report: .L symbols that GNU as
        # keeps only with -L, .stabstr laid out in another order, and
        # another name of the assembler's input in the stab header.
        kept = assemble(tmp, "keep", BASE, ["-L"])
        renamed = assemble(tmp, "renamed", BASE, source="tov-Xy12z/0-x.s")
        if not any(s["name"].startswith(".L")
                   for s in elfcmp.Obj(kept).symbols):
            failures.append("as -L kept no .L symbol: the case tests nothing")
        moved = os.path.join(tmp, "moved.o")
        if not restring(base, moved):
            failures.append("restring moved no string: the case tests nothing")
        for what, other in (("local .L symbols", kept),
                            ("string offsets", moved),
                            ("the assembler's input name", renamed)):
            got, out = compare(base, other)
            if got != 0:
                failures.append("%s only: status %d (expected 0):\n%s"
                                % (what, got, out))
        # A stab header that misstates the string table's size.
        obj = elfcmp.Obj(base)
        data = bytearray(obj.data)
        struct.pack_into("<I", data, obj.section(".stab").offset + 8,
                         obj.section(".stabstr").size + 1)
        wrong = os.path.join(tmp, "wrong.o")
        with open(wrong, "wb") as f:
            f.write(data)
        got, out = compare(base, wrong)
        if got != 1 or "as the string table's size, it is" not in out:
            failures.append("stab header size: status %d:\n%s" % (got, out))
        # And a truncated object is refused, not found equal.
        cut = os.path.join(tmp, "cut.o")
        with open(base, "rb") as f, open(cut, "wb") as g:
            g.write(f.read()[:40])
        got, out = compare(base, cut)
        if got != 2 or "not an ELF file" not in out:
            failures.append("truncated object: status %d:\n%s" % (got, out))
    for f in failures:
        print("FAIL " + f)
    print("%d cases, %d failed" % (len(CASES) + 5, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

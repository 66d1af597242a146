#!/usr/bin/env python3
"""Runs programs compiled to bytecode text and compares them with gcc.

Each programs/NAME.c declares "void print(int);" and calls it to show
results.  It is compiled with -target=bytecode and run by the small stack
machine below (big-endian memory, 4-byte pointers, the target's 4-byte
floating types as IEEE single precision); "print" is the machine's one
built-in routine.  The same program, linked by gcc with a print that
writes "%d\\n", must write exactly the same lines.

usage: interp.py COMPILER [NAME...]
Without gcc the test fails when CI=true and is skipped otherwise
(status 77).
"""
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OPERATOR = re.compile(r"^([A-Z]+?)([FIUPVB])(\d*)$")
NAMEEXPR = re.compile(r"^(.*?)([+-]\d+)?$")
HARNESS = '#include <stdio.h>\nvoid print(int v) { printf("%d\\n", v); }\n'


class Fault(Exception):
    pass


def wrap(value, size, signed):
    bits = 8 * size
    value &= (1 << bits) - 1
    if signed and value >> (bits - 1):
        value -= 1 << bits
    return value


def single(value):
    return struct.unpack(">f", struct.pack(">f", value))[0]


class Proc:
    def __init__(self, name, frame):
        self.name, self.frame, self.code, self.labels = name, frame, [], {}


class Machine:
    def __init__(self, text):
        self.mem = bytearray(16)  # address 0 stays unused
        self.syms = {}            # name -> address
        self.procs = {}           # address -> Proc
        self.codelabels = {}      # address -> (Proc, index)
        self.fixups = []          # (address, name) of address lines
        self.output = []
        self.printer = None       # address of the built-in print
        self.load(text)

    # ----- loading -----
    def allot(self, n):
        addr = len(self.mem)
        self.mem.extend(bytes(n))
        return addr

    def define(self, name, addr):
        if name in self.syms:
            raise Fault("%s defined twice" % name)
        self.syms[name] = addr

    def load(self, text):
        seg, proc = None, None
        for line in text.splitlines():
            words = line.split(" ", 1)
            op, arg = words[0], words[1] if len(words) > 1 else ""
            if op in ("code", "bss", "data", "lit"):
                seg = op
            elif op == "proc":
                name, frame, _ = arg.split()
                proc = Proc(name, int(frame))
                addr = self.allot(4)
                self.define(name, addr)
                self.procs[addr] = proc
            elif op == "endproc":
                proc = None
            elif op == "import" and arg == "print":
                self.printer = self.allot(4)
                self.define(arg, self.printer)
            elif op in ("import", "export", "file", "line"):
                pass
            elif seg == "code" and proc is not None:
                if op == "LABELV":
                    addr = self.allot(4)
                    self.define(arg, addr)
                    self.codelabels[addr] = (proc, len(proc.code))
                else:
                    proc.code.append((op, arg))
            elif op == "align":
                while len(self.mem) % int(arg):
                    self.mem.append(0)
            elif op == "LABELV":
                self.define(arg, len(self.mem))
            elif op == "byte":
                size, value = map(int, arg.split())
                self.mem.extend(wrap(value, size, False).to_bytes(size, "big"))
            elif op == "skip":
                self.allot(int(arg))
            elif op == "address":
                self.fixups.append((self.allot(4), arg))
            else:
                raise Fault("unexpected line %r" % line)
        for addr, name in self.fixups:
            self.store(addr, "P", 4, self.resolve(name))

    def resolve(self, name):
        base, off = NAMEEXPR.match(name).groups()
        if base not in self.syms:
            raise Fault("undefined %s" % base)
        return self.syms[base] + int(off or 0)

    # ----- memory -----
    def fetch(self, addr, suffix, size):
        if addr <= 0 or addr + size > len(self.mem):
            raise Fault("bad load at %d" % addr)
        raw = bytes(self.mem[addr:addr + size])
        if suffix == "F":
            return struct.unpack(">f", raw)[0]
        return int.from_bytes(raw, "big", signed=(suffix == "I"))

    def store(self, addr, suffix, size, value):
        if addr <= 0 or addr + size > len(self.mem):
            raise Fault("bad store at %d" % addr)
        if suffix == "F":
            raw = struct.pack(">f", value)
        else:
            raw = wrap(value, size, False).to_bytes(size, "big")
        self.mem[addr:addr + size] = raw

    # ----- execution -----
    def call(self, addr, args, depth):
        if depth > 200:
            raise Fault("calls nested too deeply")
        if addr == self.printer:
            self.output.append("%d" % args[0][0])
            return None
        if addr not in self.procs:
            raise Fault("call of a non-procedure at %d" % addr)
        proc = self.procs[addr]
        mark = len(self.mem)
        params = self.allot(4 * len(args) + 4)
        off = 0
        for value, suffix, size in args:
            off = (off + size - 1) // size * size
            self.store(params + off, suffix, size, value)
            off += size
        locals_ = self.allot(proc.frame + 4)
        try:
            return self.run(proc, params, locals_, depth)
        finally:
            del self.mem[mark:]

    def run(self, proc, params, locals_, depth):
        stack, args, pc, steps = [], [], 0, 0
        while pc < len(proc.code):
            steps += 1
            if steps > 1000000:
                raise Fault("too many steps in %s" % proc.name)
            op, arg = proc.code[pc]
            pc += 1
            if op == "pop":
                stack.pop()
                continue
            m = OPERATOR.match(op)
            if not m:
                raise Fault("bad operator %s" % op)
            gen, suffix, size = m.group(1), m.group(2), int(m.group(3) or 0)
            if gen == "CNST":
                stack.append(int(arg))
            elif gen == "ADDRG":
                stack.append(self.resolve(arg))
            elif gen in ("ADDRF", "ADDRL"):
                base, off = NAMEEXPR.match(arg).groups()
                start = params if gen == "ADDRF" else locals_
                stack.append(start + int(base) + int(off or 0))
            elif gen == "INDIR":
                addr = stack.pop()
                stack.append(addr if suffix == "B" else
                             self.fetch(addr, suffix, size))
            elif gen == "ASGN":
                value, addr = stack.pop(), stack.pop()
                if suffix == "B":
                    n = int(arg)
                    self.mem[addr:addr + n] = self.mem[value:value + n]
                else:
                    self.store(addr, suffix, size, value)
            elif gen == "ARG":
                args.append((stack.pop(), suffix, size))
            elif gen == "CALL":
                result = self.call(stack.pop(), args, depth + 1)
                args = []
                stack.append(result)
            elif gen == "RET":
                return stack.pop() if suffix != "V" else None
            elif gen == "JUMP":
                proc2, pc = self.codelabels[stack.pop()]
                if proc2 is not proc:
                    raise Fault("jump out of %s" % proc.name)
            elif gen in ("EQ", "NE", "LT", "LE", "GT", "GE"):
                b, a = stack.pop(), stack.pop()
                if compare(gen, a, b):
                    proc2, pc = self.codelabels[self.resolve(arg)]
            elif gen.startswith("CV"):
                stack.append(convert(gen[2], int(arg), suffix, size,
                                     stack.pop()))
            elif gen in ("NEG", "BCOM"):
                a = stack.pop()
                if suffix == "F":
                    stack.append(single(-a))
                else:
                    a = -a if gen == "NEG" else ~a
                    stack.append(wrap(a, size, suffix == "I"))
            else:
                b, a = stack.pop(), stack.pop()
                stack.append(arith(gen, suffix, size, a, b))
        return None


def compare(gen, a, b):
    return {"EQ": a == b, "NE": a != b, "LT": a < b, "LE": a <= b,
            "GT": a > b, "GE": a >= b}[gen]


def convert(source, srcsize, suffix, size, value):
    if suffix == "F":
        return single(float(value))
    if source == "F":
        value = int(value)
    return wrap(value, size, suffix == "I")


def arith(gen, suffix, size, a, b):
    if suffix == "F":
        ops = {"ADD": lambda: a + b, "SUB": lambda: a - b,
               "MUL": lambda: a * b, "DIV": lambda: a / b}
        return single(ops[gen]())
    if gen in ("DIV", "MOD"):
        if b == 0:
            raise Fault("division by zero")
        q = abs(a) // abs(b) * (1 if (a < 0) == (b < 0) else -1)
        r = q if gen == "DIV" else a - b * q
    elif gen == "LSH":
        r = a << (b & 31)
    elif gen == "RSH":
        r = a >> (b & 31)
    else:
        r = {"ADD": a + b, "SUB": a - b, "MUL": a * b, "BAND": a & b,
             "BOR": a | b, "BXOR": a ^ b}[gen]
    return wrap(r, size, suffix == "I")


def interpret(text):
    machine = Machine(text)
    if "main" not in machine.syms:
        raise Fault("no main")
    machine.call(machine.syms["main"], [], 0)
    return machine.output


def check(compiler, gcc, path, tmpdir):
    name = os.path.basename(path)
    proc = subprocess.run([compiler, "-target=bytecode", path],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=60)
    if proc.returncode or proc.stderr:
        return ["%s: compiler status %d\n%s" %
                (name, proc.returncode, proc.stderr.decode())]
    try:
        got = interpret(proc.stdout.decode())
    except (Fault, KeyError, IndexError, ValueError) as e:
        return ["%s: the machine stopped: %r" % (name, e)]
    harness = os.path.join(tmpdir, "harness.c")
    with open(harness, "w") as f:
        f.write(HARNESS)
    exe = os.path.join(tmpdir, name[:-2])
    subprocess.run([gcc, "-std=c89", "-w", "-fwrapv", "-o", exe, path,
                    harness], check=True)
    want = subprocess.run([exe], stdout=subprocess.PIPE,
                          timeout=60).stdout.decode().splitlines()
    if got == want:
        return []
    for i, (g, w) in enumerate(zip(got, want)):
        if g != w:
            return ["%s: print %d: got %s, gcc %s" % (name, i + 1, g, w)]
    return ["%s: %d prints, gcc %d" % (name, len(got), len(want))]


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    compiler = os.path.abspath(sys.argv[1])
    gcc = shutil.which("gcc")
    if gcc is None:
        if os.environ.get("CI") == "true":
            print("gcc is required as the oracle")
            return 1
        print("gcc not found: skipped")
        return 77
    paths = sorted(glob.glob(os.path.join(HERE, "programs", "*.c")))
    if sys.argv[2:]:
        paths = [p for p in paths if os.path.basename(p)[:-2] in sys.argv[2:]]
    fails = []
    with tempfile.TemporaryDirectory() as tmpdir:
        for path in paths:
            fails += check(compiler, gcc, path, tmpdir)
    for f in fails:
        print(f)
    print("%d programs, %d failures" % (len(paths), len(fails)))
    return 1 if fails or not paths else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The HTML listing in a real browser.

Each program below is listed with -html; a small script appended to the
page runs in headless Chromium (loaded through a file URL) and writes into
the page, which Chromium then dumps:
  - every link to "#NAME" must land on an element named NAME whose text is
    the link's text (a use leads to the definition of the same name),
    except links to symbols the unit only imports (no definition exists);
  - no name is defined twice;
  - the page must hold at least one link and one definition.
With --screenshot DIR a picture of each page is saved there too.

usage: htmlcheck.py COMPILER [--screenshot DIR]
Without chromium the test fails when CI=true and is skipped (status 77)
otherwise.
"""
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ["page.c", "lowering.c", "undag.c"]
ARGS = {"undag.c": ["-wants_dag=0"]}

# Runs in the page: checks the links and reports in a <pre id="linkcheck">.
CHECK = """
<script>
(function () {
  var out = [], named = {}, links = 0, defs = 0;
  var anchors = document.getElementsByTagName("a");
  for (var i = 0; i < anchors.length; i++) {
    var n = anchors[i].getAttribute("name");
    if (n === null) continue;
    defs++;
    if (named[n]) out.push("DUPLICATE " + n);
    named[n] = anchors[i];
  }
  for (var i = 0; i < anchors.length; i++) {
    var h = anchors[i].getAttribute("href");
    if (h === null || h.charAt(0) !== "#") continue;
    links++;
    var target = document.getElementsByName(h.substring(1))[0];
    if (!target) out.push("MISSING " + h + " " + anchors[i].textContent);
    else if (target.textContent !== anchors[i].textContent)
      out.push("WRONG " + h + " " + anchors[i].textContent + " lands on " +
               target.textContent);
  }
  out.push("LINKS " + links + " DEFINITIONS " + defs);
  var pre = document.createElement("pre");
  pre.id = "linkcheck";
  pre.textContent = out.join("\\n");
  document.body.appendChild(pre);
})();
</script>
"""


class Report(html.parser.HTMLParser):
    """Collects the text of the linkcheck element and the import items."""

    def __init__(self):
        super().__init__()
        self.inreport = False
        self.report = ""
        self.item = None  # text of the current LI item
        self.imported = set()
        self.href = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "pre" and attrs.get("id") == "linkcheck":
            self.inreport = True
        elif tag == "li":
            self.item = ""
        elif tag == "a" and self.item is not None:
            self.href = attrs.get("href")

    def handle_endtag(self, tag):
        if tag == "pre":
            self.inreport = False
        elif tag == "a" and self.href:
            if self.item.strip() == "import":
                self.imported.add(self.href)
            self.href = None

    def handle_data(self, data):
        if self.inreport:
            self.report += data
        elif self.item is not None and self.href is None:
            self.item += data


def chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


def browser(exe, profile, extra, url):
    args = [exe, "--headless", "--disable-gpu", "--disable-quic",
            "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + profile] + extra + [url]
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    return subprocess.run(args, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=120)


def checkpage(compiler, exe, tmpdir, name, shots):
    src = os.path.join(HERE, name)
    proc = subprocess.run([compiler, "-target=symbolic", "-html"] +
                          ARGS.get(name, []) + [src],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode or proc.stderr:
        return ["%s: compiler status %d\n%s" %
                (name, proc.returncode, proc.stderr.decode())]
    page = os.path.join(tmpdir, name[:-2] + ".html")
    with open(page, "wb") as f:
        f.write(proc.stdout + CHECK.encode())
    url = "file://" + page
    profile = tempfile.mkdtemp(dir=tmpdir)
    dom = browser(exe, profile, ["--dump-dom"], url)
    if dom.returncode:
        return ["%s: chromium status %d\n%s" %
                (name, dom.returncode, dom.stderr.decode()[-2000:])]
    report = Report()
    report.feed(dom.stdout.decode())
    lines = report.report.splitlines()
    if not lines or not lines[-1].startswith("LINKS "):
        return ["%s: the check did not run in the page" % name]
    fails = []
    for line in lines[:-1]:
        words = line.split()
        if words[0] == "MISSING" and words[1] in report.imported:
            continue
        fails.append("%s: %s" % (name, line))
    counts = lines[-1].split()
    if int(counts[1]) == 0 or int(counts[3]) == 0:
        fails.append("%s: %s" % (name, lines[-1]))
    if shots:
        shot = os.path.join(shots, name[:-2] + ".png")
        browser(exe, tempfile.mkdtemp(dir=tmpdir),
                ["--window-size=1000,1400", "--screenshot=" + shot], url)
        if not os.path.exists(shot):
            fails.append("%s: no screenshot" % name)
    print("%s: %s" % (name, lines[-1]))
    return fails


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    compiler = os.path.abspath(sys.argv[1])
    shots = None
    if "--screenshot" in sys.argv:
        shots = os.path.abspath(sys.argv[sys.argv.index("--screenshot") + 1])
        os.makedirs(shots, exist_ok=True)
    exe = chromium()
    if exe is None:
        print("chromium not found (scripts/deps installs it)")
        return 1 if os.environ.get("CI") == "true" else 77
    fails = []
    with tempfile.TemporaryDirectory() as tmpdir:
        for name in PROGRAMS:
            fails += checkpage(compiler, exe, tmpdir, name, shots)
    for f in fails:
        print(f)
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())

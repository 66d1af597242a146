"""Splits preprocessed C text into tokens, dropping line marks.

Shared by the preprocessor's token-level tests.  A line mark is a line of
the form `#line N "file"` or `# N "file" flags...`; it carries no tokens.
"""
import re

_PUNCT = sorted("""
... <<= >>= -> ++ -- << >> <= >= == != && || += -= *= /= %= &= ^= |= ##
[ ] ( ) { } . & * + - ~ ! / % < > ^ | ? : ; = , #
""".split(), key=len, reverse=True)

_TOKEN = re.compile(
    r"""(?P<ws>[ \t\v\f\r]+)
      | (?P<str>L?"(?:\\.|[^"\\\n])*")
      | (?P<chr>L?'(?:\\.|[^'\\\n])*')
      | (?P<num>\.?[0-9](?:[eE][+-]|[0-9A-Za-z_.])*)
      | (?P<name>[A-Za-z_][A-Za-z_0-9]*)
      | (?P<punct>""" + "|".join(re.escape(p) for p in _PUNCT) + r""")
      | (?P<other>.)""", re.X | re.S)

LINEMARK = re.compile(r'^\s*#\s*(?:line\s+)?(\d+)(?:\s+"((?:[^"\\]|\\.)*)")?[^\n]*$')


def tokens(text):
    """Returns the tokens of one line of text (no newline in it)."""
    out = []
    pos = 0
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        pos = m.end()
        if m.lastgroup != "ws":
            out.append(m.group())
    return out


def positioned(text, startname):
    """Yields (file, line, token) for every token, following line marks
    the way the compiler's input layer does."""
    name, line = startname, 1
    for raw in text.split("\n"):
        m = LINEMARK.match(raw)
        if m:
            line = int(m.group(1))
            if m.group(2) is not None:
                name = m.group(2)
            continue
        for t in tokens(raw):
            yield name, line, t
        line += 1


def stream(text):
    """All tokens of the text, line marks dropped."""
    return [t for _, _, t in positioned(text, "")]

h1
/* comment */ h2
#define G(x) x
G(h4) G(
h4)
h6 \
h6

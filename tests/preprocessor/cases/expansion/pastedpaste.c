/* A ## made by pasting is an ordinary token wherever it goes. */
#define hash_hash # ## #
#define mkstr(a) # a
#define in_between(a) mkstr(a)
#define join(c, d) in_between(c hash_hash d)
char p[] = join(x, y);
#define id(x) x
char q[] = id(id(join(x, y)));
#define two(a,b) a b
two(hash_hash, hash_hash y)
#define cat(a,b) a ## b
cat(hash_hash, x)

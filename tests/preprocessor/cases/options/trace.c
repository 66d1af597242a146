/* f(1) expands to 1 g; g has no definition here, so expansion stops there. */
#define f(x) x g
f(1)

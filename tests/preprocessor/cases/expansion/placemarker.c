/* An empty argument beside ## acts as nothing, so t(6,,7) gives 67 and t(,,) vanishes. */
#define t(x,y,z) x ## y ## z
t(1,2,3) t(,4,5) t(6,,7) t(8,9,) t(10,,) t(,11,) t(,,12) t(,,)
#define one(x) [x]
one()

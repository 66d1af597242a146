void f(int x) x) x) {
int y;

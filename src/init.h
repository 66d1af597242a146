// Initializers of static data, and the data-segment switch.
#ifndef CC_INIT_H
#define CC_INIT_H

#include "sym.h"

struct Tree;
struct Type;

// Parses the initializer of an object of type ty at brace depth lev and
// emits its data; returns ty, completed when its size was unknown.
Type *parseinitializer(Type *ty, int lev);
// Calls the back end's segment only on a change of segment.
void selectsegment(int seg);
// One pointer-sized datum: the address of sym, or a null pointer.
void emitpointer(Symbol *sym);
// Emits the constant tree e when define is set; returns its size.
int emitconstant(Tree *e, int define);

#endif

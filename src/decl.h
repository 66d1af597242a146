// Declarations and the translation unit.
#ifndef CC_DECL_H
#define CC_DECL_H

void translationunit();
void finishunit();

#endif

/* Emits from_a, then searches for <t.h>, so the following token reveals which directory supplied
   it. */
from_a
#include <t.h>

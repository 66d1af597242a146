/* Each name is looked for in one, two and three in turn: what is found
   shows whether a file missing from an include directory (or a folder
   missing from it) was passed over correctly. */
#include <x.h>
#include <y.h>
#include <deep/z.h>
#include <w.h>
#include <deep/../y.h>
#include <deep.h>
#include <sys/s.h>
#include <s.h>
#include <y.h>
#include <x.h>
#include <nope.h>
#include <deep/nope.h>
end

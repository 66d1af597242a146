#include <s.h>

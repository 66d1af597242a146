/*
 * q.h sits beside this source, while r.h lies in inc and needs that directory searched.
 */
#include "q.h"
#include <r.h>
end

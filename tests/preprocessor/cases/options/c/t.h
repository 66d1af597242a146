/* Its from_c differs from the other t.h's token, which makes the search order visible in output. */
from_c

/* The token from_b identifies this copy of t.h when several directories hold one. */
from_b

/* Emits u_main, which tells this directory's u.h apart from one found elsewhere. */
u_main

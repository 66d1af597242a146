/* Ends the nesting built by r64.h, as it includes nothing more. */
stop

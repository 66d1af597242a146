/* Here þ stands alone between two names, and the next line shows whether reading carries on. */
a þ b
c

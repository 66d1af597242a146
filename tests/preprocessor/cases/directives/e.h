/* Marks the output wherever includeerrors.c gets this header included. */
in_e

/*
 * Includes an empty file by absolute path, so end alone follows.
 */
#include "/dev/null"
end

/* Stabs of a structure over 256 MB: its members' offsets and sizes in
   bits pass int's range (the bit offset of `tail' is 4429185032), and are
   written whole, as gcc writes them; gdb then finds `tail' at byte
   553648129. */
struct huge { char b; char c[0x21000000]; char tail; };
struct huge h;

/* Bytes 253 and 254 are illegal characters, not the end of input. */
int x;
ş
ı
int y;

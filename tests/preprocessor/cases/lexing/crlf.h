#ifndef CRLF_H
#define CRLF_H
int h;
#endif

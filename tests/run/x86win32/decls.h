/* The C library functions these programs call, declared here: mingw-w64's
   headers need compiler support that the x86/win32 target does not give
   them yet. */
int printf(const char *, ...);
int sprintf(char *, const char *, ...);
int puts(const char *);
void qsort(void *, unsigned, unsigned, int (*)(const void *, const void *));
void *bsearch(const void *, const void *, unsigned, unsigned,
              int (*)(const void *, const void *));
double strtod(const char *, char **);
long strtol(const char *, char **, int);
int atexit(void (*)(void));
void *malloc(unsigned);
void free(void *);
unsigned strlen(const char *);
int strcmp(const char *, const char *);
char *strcpy(char *, const char *);
void *memset(void *, int, unsigned);
double sqrt(double);
double floor(double);
double pow(double, double);
int abs(int);
/* With <stdarg.h>: the Windows C library's va_list is a char pointer. */
int vprintf(const char *, char *);
int vsprintf(char *, const char *, char *);

/* The Windows C library's structures as this compiler lays them out with
   mingw-w64's headers: sizes, alignments and member offsets must be the
   library's own. */
#include <stdio.h>
#include <stddef.h>
#include <stdlib.h>
#include <time.h>
#include <setjmp.h>
#include <signal.h>
#include <io.h>
#include <sys/types.h>
#include <sys/stat.h>

#define SIZE(t) printf("%-20s size %3d align %d\n", #t, (int)sizeof(t), \
                       (int)offsetof(struct { char c; t m; }, m))
/* This target aligns double (and so the 8-byte file position) to 4 in a
   structure where the library's compiler aligns it to 8: sizes only. */
#define SIZEOF(t) printf("%-20s size %3d\n", #t, (int)sizeof(t))
#define AT(t, m) printf("  %-14s %3d\n", #m, (int)offsetof(t, m))

int main(void) {
  SIZE(struct stat);
  AT(struct stat, st_dev);
  AT(struct stat, st_ino);
  AT(struct stat, st_mode);
  AT(struct stat, st_nlink);
  AT(struct stat, st_uid);
  AT(struct stat, st_rdev);
  AT(struct stat, st_size);
  AT(struct stat, st_atime);
  AT(struct stat, st_mtime);
  AT(struct stat, st_ctime);
  SIZE(struct _stat);
  AT(struct _stat, st_size);
  AT(struct _stat, st_mtime);
  SIZE(FILE);
  AT(FILE, _ptr);
  AT(FILE, _cnt);
  AT(FILE, _flag);
  AT(FILE, _file);
  SIZEOF(fpos_t);
  SIZE(struct tm);
  AT(struct tm, tm_year);
  AT(struct tm, tm_isdst);
  SIZE(jmp_buf);
  SIZE(struct _finddata_t);
  AT(struct _finddata_t, time_write);
  AT(struct _finddata_t, size);
  AT(struct _finddata_t, name);
  SIZE(div_t);
  SIZE(ldiv_t);
  SIZE(time_t);
  SIZE(off_t);
  SIZE(size_t);
  SIZE(wchar_t);
  SIZE(sig_atomic_t);
  return 0;
}

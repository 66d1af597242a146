/* The C library's structures as this compiler lays them out: every size,
   alignment and member offset must be the library's own, or a call that
   fills one in (stat, readdir, localtime, ...) writes where the program
   does not read. */
#include <stdio.h>
#include <stddef.h>
#include <time.h>
#include <signal.h>
#include <dirent.h>
#include <pthread.h>
#include <sys/types.h>
#include <sys/stat.h>

#define SIZE(t) printf("%-16s size %2d align %d\n", #t, (int)sizeof(t), \
                       (int)offsetof(struct { char c; t m; }, m))
#define AT(t, m) printf("  %-14s %3d\n", #m, (int)offsetof(t, m))

int main(void) {
  SIZE(struct stat);
  AT(struct stat, st_dev);
  AT(struct stat, st_ino);
  AT(struct stat, st_mode);
  AT(struct stat, st_nlink);
  AT(struct stat, st_uid);
  AT(struct stat, st_gid);
  AT(struct stat, st_rdev);
  AT(struct stat, st_size);
  AT(struct stat, st_blksize);
  AT(struct stat, st_blocks);
  AT(struct stat, st_mtime);
  SIZE(FILE);
  SIZE(fpos_t);
  SIZE(struct timespec);
  AT(struct timespec, tv_sec);
  AT(struct timespec, tv_nsec);
  SIZE(struct dirent);
  AT(struct dirent, d_ino);
  AT(struct dirent, d_reclen);
  AT(struct dirent, d_name);
  SIZE(struct tm);
  AT(struct tm, tm_sec);
  AT(struct tm, tm_year);
  AT(struct tm, tm_isdst);
  SIZE(struct sigaction);
  AT(struct sigaction, sa_mask);
  AT(struct sigaction, sa_flags);
  SIZE(sigset_t);
  SIZE(pthread_mutex_t);
  SIZE(pthread_cond_t);
  SIZE(pthread_t);
  SIZE(off_t);
  SIZE(dev_t);
  SIZE(ino_t);
  SIZE(time_t);
  SIZE(size_t);
  return 0;
}

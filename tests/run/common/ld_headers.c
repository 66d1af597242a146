/* The C89 headers and the common POSIX and GNU ones, with every GNU
   declaration visible: each compiles, and the GNU functions that format
   a long double (asprintf, dprintf, vasprintf, strfmon, and sscanf's
   GNU variant, which _GNU_SOURCE chooses for a C89 program) print and
   read it as the program holds it.  error() and warnx() write to the
   standard error stream, which the run does not compare; their calls
   show that they link.
Not run on: x86linux (its C library reads a 12-byte long double and has no entry points for an 8-byte one)
*/
#define _GNU_SOURCE
#include <assert.h>
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wchar.h>
#include <wctype.h>
#include <inttypes.h>
#include <stdint.h>
#include <fenv.h>
#include <unistd.h>
#include <sys/types.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/time.h>
#include <sys/times.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/ioctl.h>
#include <sys/uio.h>
#include <sys/syslog.h>
#include <syslog.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <dirent.h>
#include <pthread.h>
#include <semaphore.h>
#include <sched.h>
#include <pwd.h>
#include <grp.h>
#include <termios.h>
#include <poll.h>
#include <dlfcn.h>
#include <regex.h>
#include <fnmatch.h>
#include <langinfo.h>
#include <nl_types.h>
#include <iconv.h>
#include <libgen.h>
#include <search.h>
#include <utime.h>
#include <ftw.h>
#include <strings.h>
#include <err.h>
#include <error.h>
#include <monetary.h>
#include <printf.h>
#include <argp.h>
#include <getopt.h>
#include <obstack.h>
#include <stdio_ext.h>
#include <malloc.h>
#include <alloca.h>
#include <wordexp.h>
#include <ucontext.h>
#include <execinfo.h>
#include <spawn.h>
#include <sys/shm.h>
#include <sys/sem.h>
#include <sys/msg.h>
#include <sys/statvfs.h>
#include <sys/epoll.h>
#include <ifaddrs.h>
#include <net/if.h>

static int vformat(char **out, const char *fmt, ...)
{
  va_list ap;
  int n;
  va_start(ap, fmt);
  n = vasprintf(out, fmt, ap);
  va_end(ap);
  return n;
}

int main(void)
{
  long double x = 1234.5L, y = 0;
  char *s = 0, money[64];
  int n;
  n = asprintf(&s, "%Lf|%.2Le|%Lg", x, -x, x / 8);
  printf("asprintf %d [%s]\n", n, s);
  free(s);
  n = vformat(&s, "%10.3Lf|%d", x / 3, 5);
  printf("vasprintf %d [%s]\n", n, s);
  free(s);
  fflush(stdout);
  n = dprintf(1, "dprintf %Lf %Lg\n", 0.5L, x);
  printf("dprintf wrote %d\n", n);
  n = (int)strfmon(money, sizeof money, "[%.2n] [%.3Ln]", 12.5, x);
  printf("strfmon %d %s\n", n, money);
  n = sscanf("6.125 -2.5e2", "%Lf %Lg", &x, &y);
  printf("sscanf %d %Lf %Lf\n", n, x, y);
  error(0, 0, "error %Lf", x);
  warnx("warnx %Lg", y);
  printf("%.6f %.3Lf\n", sqrt(2.0), sqrtl(x));
  return 0;
}

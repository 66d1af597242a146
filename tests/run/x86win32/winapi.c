/* The Windows API through <windows.h>: kernel32's __stdcall functions
   called directly and through pointers, structures the API fills, a file
   written and read back, the process heap, environment variables, the
   interlocked operations, a thread with a __stdcall start routine, and
   __stdcall functions of the program's own, some returning structures. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs six independent groups of API calls from main, files to pointers, then a few single calls,
   and prints each result as it goes. Values that change from run to run, such as ticks, the year,
   the process id and the version, are reduced to comparisons, so the output stays the same. The
   __stdcall functions at the top are called by name, through a pointer or as a thread's start
   routine, and their arguments are chosen so that a misplaced one changes the printed number. */
typedef struct { short x, y; } Pair;
typedef struct { int v[5]; } Big;

/* Each argument takes its own decimal digit, so (1, 2, 3) gives 123 and a swapped pair shows at
   once. */
static int WINAPI add3(int a, int b, int c) { return a * 100 + b * 10 + c; }
static Pair WINAPI swap(Pair p, int k) { Pair q; q.x = p.y + k; q.y = p.x - k; return q; }
/* Big is 20 bytes, too large for registers, so the caller passes a hidden result address beside
   base. */
static Big WINAPI fill(int base) { Big b; int i; for (i = 0; i < 5; i++) b.v[i] = base + i; return b; }
static double WINAPI half(double d, float f) { return d / 2 + f; }
static void WINAPI store(int *p, int v) { *p = v; }

static int (WINAPI *padd3)(int, int, int) = add3;

static DWORD WINAPI worker(LPVOID arg) {
  LONG volatile *count = (LONG volatile *)arg;
  int i;
  for (i = 0; i < 1000; i++)
    InterlockedIncrement(count);
  return 7;
}

/* qsort calls back with the C library's convention, hence __cdecl here. The elements are string
   pointers, so a and b point to pointers. */
static int __cdecl bylength(const void *a, const void *b) {
  return lstrlenA(*(LPCSTR const *)a) - lstrlenA(*(LPCSTR const *)b);
}

static void files(void) {
  char buf[64];
  DWORD n = 0, got = 0;
  BOOL ok;
  HANDLE h = CreateFileA("winapi.tmp", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, NULL);
  printf("create %d\n", h != INVALID_HANDLE_VALUE);
  ok = WriteFile(h, "hello, file", 11, &n, NULL);
  printf("write %d %lu\n", ok, n);
  CloseHandle(h);
  h = CreateFileA("winapi.tmp", GENERIC_READ, 0, NULL, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL, NULL);
  printf("size %lu\n", GetFileSize(h, NULL));
  /* Offset 7 skips "hello, ", leaving the 4 bytes of "file" to be read. */
  SetFilePointer(h, 7, NULL, FILE_BEGIN);
  /* The file holds no terminating zero. Clearing buf and reading at most sizeof buf - 1 bytes
     keeps the text terminated for %s. */
  memset(buf, 0, sizeof buf);
  ok = ReadFile(h, buf, sizeof buf - 1, &got, NULL);
  printf("read %d %lu %s\n", ok, got, buf);
  CloseHandle(h);
  ok = DeleteFileA("winapi.tmp");
  printf("delete %d %lu\n", ok, GetFileAttributesA("winapi.tmp"));
}

static void times(void) {
  SYSTEMTIME st, back, now;
  FILETIME ft;
  ULARGE_INTEGER u;
  LARGE_INTEGER li;
  DWORD t0 = GetTickCount(), t1;
  /* This also clears the milliseconds, which would otherwise reach the file time as garbage. The
     day of the week is ignored on input and computed on the way back: 0, a Sunday. */
  memset(&st, 0, sizeof st);
  st.wYear = 2001; st.wMonth = 9; st.wDay = 9;
  st.wHour = 1; st.wMinute = 46; st.wSecond = 40;
  printf("tofile %d\n", SystemTimeToFileTime(&st, &ft));
  u.LowPart = ft.dwLowDateTime; u.HighPart = ft.dwHighDateTime;
  printf("filetime %08lx %08lx %08lx %08lx\n", ft.dwHighDateTime,
         ft.dwLowDateTime, u.u.HighPart, u.u.LowPart);
  FileTimeToSystemTime(&ft, &back);
  printf("back %d-%d-%d %d:%d:%d dow %d\n", back.wYear, back.wMonth, back.wDay,
         back.wHour, back.wMinute, back.wSecond, back.wDayOfWeek);
  li.u.LowPart = 0x89abcdef; li.u.HighPart = -2;
  printf("large %08lx %ld %u\n", li.LowPart, li.HighPart, (unsigned)sizeof li);
  /* The tick count may advance in steps of over 10 ms, so a 20 ms sleep is only required to show
     10. */
  Sleep(20);
  t1 = GetTickCount();
  GetSystemTime(&now);
  printf("ticks %d year %d\n", t1 - t0 >= 10, now.wYear >= 2020);
}

static void memory(void) {
  HANDLE heap = GetProcessHeap();
  char *p = (char *)HeapAlloc(heap, HEAP_ZERO_MEMORY, 100);
  char *q;
  int i, zero = 1;
  for (i = 0; i < 100; i++)
    zero &= p[i] == 0;
  lstrcpyA(p, "heap");
  /* The block may move, so only q is used from here on. Without HEAP_ZERO_MEMORY the added 100
     bytes are undefined, but the string is kept. */
  q = (char *)HeapReAlloc(heap, 0, p, 200);
  printf("heap %d %s %lu", zero, q, (unsigned long)HeapSize(heap, 0, q));
  printf(" %d\n", HeapFree(heap, 0, q));
}

static void environment(void) {
  char buf[32];
  DWORD n;
  SetEnvironmentVariableA("TOV_WINAPI", "value 42");
  n = GetEnvironmentVariableA("TOV_WINAPI", buf, sizeof buf);
  printf("env %lu %s\n", n, buf);
  /* A missing variable gives length 0, and GetLastError must be read before another API call can
     replace the code. */
  n = GetEnvironmentVariableA("TOV_WINAPI_NONE", buf, sizeof buf);
  printf("env %lu %lu\n", n, GetLastError());
}

static void threads(void) {
  LONG volatile count = 0;
  HANDLE h[2];
  DWORD code = 0;
  LONG old, x = 5;
  int i;
  for (i = 0; i < 2; i++)
    h[i] = CreateThread(NULL, 0, worker, (LPVOID)&count, 0, NULL);
  /* count lives in this frame, so both threads must end before the function returns. Waiting for
     all also makes the total final: 2 * 1000 = 2000. */
  printf("wait %lu\n", WaitForMultipleObjects(2, h, TRUE, INFINITE));
  GetExitCodeThread(h[0], &code);
  CloseHandle(h[0]);
  CloseHandle(h[1]);
  printf("threads %ld %lu\n", count, code);
  old = InterlockedExchange(&x, 9);
  printf("exchange %ld %ld\n", old, x);
  /* x is 9 and matches the comparand, so it becomes 3 and 9 is returned. The exchange-add then
     returns 3 and leaves 13. */
  old = InterlockedCompareExchange(&x, 3, 9);
  printf("cmpxchg %ld %ld", old, x);
  printf(" %ld\n", InterlockedExchangeAdd(&x, 10));
  /* Unlike the exchanges, this returns the new value, so both numbers printed are 12. */
  old = InterlockedDecrement(&x);
  printf("decrement %ld %ld\n", old, x);
}

static void pointers(void) {
  HMODULE k = GetModuleHandleA("kernel32.dll");
  /* The cast must keep WINAPI: the callee pops its arguments, and a call under another convention
     would leave the stack pointer wrong. */
  int (WINAPI *cmp)(LPCSTR, LPCSTR) =
      (int (WINAPI *)(LPCSTR, LPCSTR))GetProcAddress(k, "lstrcmpA");
  int (WINAPI *muldiv)(int, int, int) =
      (int (WINAPI *)(int, int, int))GetProcAddress(k, "MulDiv");
  char name[MAX_PATH];
  DWORD n = GetModuleFileNameA(NULL, name, sizeof name);
  LPCSTR words[4];
  Pair p, q;
  Big b;
  int v = 0, i;
  printf("module %d %d\n", n > 4, lstrcmpiA(name + n - 4, ".EXE") == 0);
  /* MulDiv rounds to nearest: 63 / 4 = 15.75 gives 16, and -63 / 4 gives -16. */
  printf("muldiv %d %d %d\n", MulDiv(7, 9, 4), muldiv(-7, 9, 4), cmp("abc", "abd") < 0);
  words[0] = "three"; words[1] = "a"; words[2] = "four"; words[3] = "xy";
  qsort(words, 4, sizeof words[0], bylength);
  printf("sorted %s %s %s %s\n", words[0], words[1], words[2], words[3]);
  printf("own %d %d\n", add3(1, 2, 3), padd3(4, 5, 6));
  p.x = 10; p.y = 20;
  q = swap(p, 1);
  b = fill(add3(0, 4, 0));
  store(&v, 11);
  printf("structs %d %d", q.x, q.y);
  for (i = 0; i < 5; i++)
    printf(" %d", b.v[i]);
  printf(" %g %d\n", half(3.0, 0.25f), v);
}

int main(void) {
  OSVERSIONINFOA os;
  char text[64];
  files();
  times();
  memory();
  environment();
  threads();
  pointers();
  memset(&os, 0, sizeof os);
  /* GetVersionExA uses this size to tell which structure it was given, so it must be set before
     the call. */
  os.dwOSVersionInfoSize = sizeof os;
  printf("version %u %d\n", (unsigned)sizeof os, GetVersionExA(&os) && os.dwMajorVersion >= 5);
  wsprintfA(text, "%d-%s-%c-%x", 12, "ab", 'z', 255);
  printf("wsprintf %s %d\n", text, lstrlenA(text));
  printf("pid %d\n", GetCurrentProcessId() != 0);
  return 0;
}

/* <windows.h> with WIN32_LEAN_AND_MEAN beside <winsock2.h>, <process.h>,
   <io.h>, <direct.h> and <conio.h>: a C run-time thread with a __stdcall
   routine, a critical section, folders made, searched and removed, and the
   layout of structures of the API and of Windows sockets. */
#define WIN32_LEAN_AND_MEAN
#include <winsock2.h>
#include <windows.h>
#include <process.h>
#include <io.h>
#include <direct.h>
#include <conio.h>
#include <stdio.h>
#include <stddef.h>

/* Runs two threads that add to one counter under a critical section, then makes, searches and
   removes a folder, and last prints structure sizes and offsets. The lock must exist before the
   threads start and until both have ended. The folder steps depend on each other, since each works
   on what the one before left. */
static CRITICAL_SECTION lock;
static int shared;

/* _beginthreadex requires the __stdcall convention, and the value returned becomes the thread's
   exit code. */
static unsigned __stdcall routine(void *arg) {
  int i;
  for (i = 0; i < 500; i++) {
    EnterCriticalSection(&lock);
    /* The addition is a read, an add and a write, so without the lock updates could be lost. With
       it the total is 500 * 1 + 500 * 2 = 1500. */
    shared += *(int *)arg;
    LeaveCriticalSection(&lock);
  }
  return 5;
}

int main(void) {
  int one = 1, two = 2, status;
  unsigned ids[2];
  HANDLE h[2];
  DWORD code;
  WIN32_FIND_DATAA found;
  HANDLE find;
  char cwd[MAX_PATH];
  InitializeCriticalSection(&lock);
  h[0] = (HANDLE)_beginthreadex(NULL, 0, routine, &one, 0, &ids[0]);
  h[1] = (HANDLE)_beginthreadex(NULL, 0, routine, &two, 0, &ids[1]);
  WaitForMultipleObjects(2, h, TRUE, INFINITE);
  GetExitCodeThread(h[1], &code);
  CloseHandle(h[0]);
  CloseHandle(h[1]);
  DeleteCriticalSection(&lock);
  printf("threads %d %lu\n", shared, code);
  status = _mkdir("lean.dir");
  printf("mkdir %d %d\n", status, _access("lean.dir", 0));
  status = _chdir("lean.dir");
  printf("chdir %d %d\n", status, _getcwd(cwd, sizeof cwd) != NULL);
  /* Closing the handle at once leaves an empty file, so the search below reports size 0. */
  CloseHandle(CreateFileA("inside.txt", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, NULL));
  find = FindFirstFileA("*.txt", &found);
  printf("find %d %s %lu\n", find != INVALID_HANDLE_VALUE, found.cFileName,
         found.nFileSizeLow);
  /* An open search handle can keep the folder from being removed. */
  FindClose(find);
  DeleteFileA("inside.txt");
  /* _rmdir fails on the current directory and on a folder that is not empty, so the file is
     deleted and the folder left first. */
  _chdir("..");
  status = _rmdir("lean.dir");
  printf("rmdir %d %d\n", status, _access("lean.dir", 0));
  printf("api %u %u %u %u %u %u\n", (unsigned)sizeof(WIN32_FIND_DATAA),
         (unsigned)sizeof(STARTUPINFOA), (unsigned)sizeof(PROCESS_INFORMATION),
         (unsigned)sizeof(CRITICAL_SECTION), (unsigned)sizeof(SYSTEM_INFO),
         (unsigned)offsetof(WIN32_FIND_DATAA, cFileName));
  printf("sockets %u %u %u %u %u\n", (unsigned)sizeof(struct sockaddr_in),
         (unsigned)offsetof(struct sockaddr_in, sin_addr),
         (unsigned)sizeof(fd_set), (unsigned)sizeof(WSADATA),
         (unsigned)sizeof(struct hostent));
  return 0;
}

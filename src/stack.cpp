// The parser and the tree and DAG walkers recurse as deeply as the program
// nests, so the work runs on a large stack (reserved, and committed only as
// it is used), and each recursion checks the room left: a program nested
// past it gets an error, never a stack overflow.
//
// The large stack is a mapping the main thread switches to: a thread of
// its own would cost its start, a wake-up on another processor, and a
// second malloc arena that grows by mprotect calls, together a fifth of a
// typical file's compile.  Sanitizer builds keep a thread, whose stack
// switch their run-time follows.
#include "stack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include "error.h"

// Room reserved for the stack, and the part kept back for the diagnostic
// and for the frames between two checks.
static const size_t STACKSIZE = (size_t)1 << 30;
static const size_t STACKSLACK = (size_t)1 << 20;

char *stacklimit;  // the check stops below this address

struct Job {
  int (*fn)(int, char **);
  int argc;
  char **argv;
  int status;
};

#if defined(__SANITIZE_ADDRESS__)
#define STACK_THREAD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STACK_THREAD 1
#endif
#endif

// Sets stacklimit from the calling thread's stack bounds.
static void findlimit() {
  pthread_attr_t attr;
  void *low;
  size_t size;
  if (pthread_getattr_np(pthread_self(), &attr) != 0)
    return;
  if (pthread_attr_getstack(&attr, &low, &size) == 0 && size > 2 * STACKSLACK)
    stacklimit = (char *)low + STACKSLACK;
  pthread_attr_destroy(&attr);
}

#ifdef STACK_THREAD
static void *runjob(void *arg) {
  Job *job = (Job *)arg;
  findlimit();
  job->status = job->fn(job->argc, job->argv);
  return nullptr;
}

// Runs job on a thread of size bytes of stack; false if none can start.
static bool runbig(Job *job, size_t size) {
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) != 0 ||
      pthread_attr_setstacksize(&attr, size) != 0 ||
      pthread_create(&thread, &attr, runjob, job) != 0)
    return false;
  pthread_join(thread, nullptr);
  return true;
}
#else
static Job *current;

static void runcurrent() {
  current->status = current->fn(current->argc, current->argv);
}

// Runs job on a mapping of size bytes whose lowest page is a guard;
// false if it cannot be mapped.
static bool runbig(Job *job, size_t size) {
  size_t page = (size_t)sysconf(_SC_PAGESIZE);
  size = (size + page - 1) / page * page;
  if (size <= 2 * STACKSLACK)
    return false;
  char *base = (char *)mmap(
      nullptr, size, PROT_READ | PROT_WRITE,
      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (base == MAP_FAILED)
    return false;
  mprotect(base, page, PROT_NONE);
  // getcontext returns twice in the compiler's eyes: what is used after it
  // lives in memory.
  char *volatile low = base;
  volatile size_t length = size;
  ucontext_t caller, worker;
  if (getcontext(&worker) != 0) {
    munmap(low, length);
    return false;
  }
  worker.uc_stack.ss_sp = low;
  worker.uc_stack.ss_size = length;
  worker.uc_link = &caller;
  makecontext(&worker, runcurrent, 0);
  Job *outer = current;
  char *outerlimit = stacklimit;
  current = job;
  stacklimit = low + STACKSLACK;
  swapcontext(&caller, &worker);
  current = outer;
  stacklimit = outerlimit;
  munmap(low, length);
  return true;
}
#endif

int runonbigstack(int (*fn)(int, char **), int argc, char *argv[]) {
  return runonstack(STACKSIZE, fn, argc, argv);
}

int runonstack(size_t size, int (*fn)(int, char **), int argc, char *argv[]) {
  Job job = {fn, argc, argv, 0};
  if (!runbig(&job, size)) {
    // No large stack: the main one, checked against its own bounds.
    findlimit();
    job.status = fn(argc, argv);
  }
  return job.status;
}

void stackexhausted() {
  stacklimit = nullptr;  // the diagnostic itself may recurse
  reporterror("program too deeply nested\n");
  exit(1);
}

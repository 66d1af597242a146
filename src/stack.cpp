// The parser and the tree and DAG walkers recurse as deeply as the program
// nests, so the work runs on a thread whose stack is large (reserved, and
// committed only as it is used), and each recursion checks the room left:
// a program nested past it gets an error, never a stack overflow.
#include "stack.h"

#include <pthread.h>
#include <cstdio>
#include <cstdlib>

#include "error.h"

// Room reserved for the stack, and the part kept back for the diagnostic
// and for the frames between two checks.
static const size_t STACKSIZE = (size_t)1 << 30;
static const size_t STACKSLACK = (size_t)1 << 20;

char *stacklimit;  // the check stops below this address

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

struct Job {
  int (*fn)(int, char **);
  int argc;
  char **argv;
  int status;
};

static void *runjob(void *arg) {
  Job *job = (Job *)arg;
  findlimit();
  job->status = job->fn(job->argc, job->argv);
  return nullptr;
}

int runonbigstack(int (*fn)(int, char **), int argc, char *argv[]) {
  return runonstack(STACKSIZE, fn, argc, argv);
}

int runonstack(size_t size, int (*fn)(int, char **), int argc, char *argv[]) {
  Job job = {fn, argc, argv, 0};
  pthread_attr_t attr;
  pthread_t thread;
  bool started = pthread_attr_init(&attr) == 0 &&
                 pthread_attr_setstacksize(&attr, size) == 0 &&
                 pthread_create(&thread, &attr, runjob, &job) == 0;
  if (!started) {
    // No thread: the main stack, checked against its own bounds.
    runjob(&job);
    return job.status;
  }
  pthread_join(thread, nullptr);
  return job.status;
}

void stackexhausted() {
  stacklimit = nullptr;  // the diagnostic itself may recurse
  reporterror("program too deeply nested\n");
  exit(1);
}

/* Leaving the program: functions registered with atexit run in the
   reverse order of their registration, after main returns, and the
   status main returns is the program's; a longjmp out of a signal
   handler called by raise returns to the setjmp; streams are flushed at
   exit. */
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

static jmp_buf back;
static volatile int hits;

static void one(void) { printf("one\n"); }
static void two(void) { printf("two\n"); }
static void three(void) { printf("three %d\n", hits); }

static void onsignal(int sig)
{
  hits += sig == SIGTERM;
  longjmp(back, hits);
}

static int status(int n)
{
  return n == 1 ? 3 : 0;
}

int main(void)
{
  atexit(one);
  atexit(two);
  atexit(three);
  signal(SIGTERM, onsignal);
  if (setjmp(back) == 0)
    raise(SIGTERM);
  signal(SIGTERM, SIG_DFL);
  printf("after %d", hits);   /* no newline: flushed at exit */
  printf("\n");
  fputs("unflushed", stdout);
  return status(hits);
}

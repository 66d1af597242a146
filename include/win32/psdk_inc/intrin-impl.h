/* The processor intrinsics of the Windows headers, for this compiler: it
   has no inline assembly, so they are the functions of the same names in
   the import library of kernel32 (cdecl, as the intrinsics' library
   versions are), declared once however often this header is read.  The
   memory barrier of MemoryBarrier is a locked exchange through one. */
#ifndef _TOV_INTRIN_IMPL_H
#define _TOV_INTRIN_IMPL_H

long _InterlockedIncrement(long volatile *);
long _InterlockedDecrement(long volatile *);
long _InterlockedExchange(long volatile *, long);
long _InterlockedExchangeAdd(long volatile *, long);
long _InterlockedCompareExchange(long volatile *, long, long);
long _InterlockedAnd(long volatile *, long);
long _InterlockedOr(long volatile *, long);
long _InterlockedXor(long volatile *, long);
void *_InterlockedExchangePointer(void *volatile *, void *);
void *_InterlockedCompareExchangePointer(void *volatile *, void *, void *);
unsigned char __readfsbyte(unsigned long);
unsigned short __readfsword(unsigned long);
unsigned long __readfsdword(unsigned long);

#define __buildmemorybarrier()                                              \
  {                                                                         \
    long volatile __barrier = 0;                                            \
    _InterlockedExchange(&__barrier, 0);                                    \
  }

#endif

/* Aligned allocation for the Windows C library's <malloc.h>, through the
   library's own aligned allocator. */
#ifndef _MM_MALLOC_H_INCLUDED
#define _MM_MALLOC_H_INCLUDED

#include <stdlib.h>  /* declares the aligned allocator */



#define _mm_malloc(size, align) _aligned_malloc(size, align)
#define _mm_free(p) _aligned_free(p)

#endif

/* The kernel's <linux/stddef.h>, which the C library's socket and network
   headers reach through <asm/socket.h>, as a C89 compiler reads it.  Its
   helpers for mirrored anonymous unions (__struct_group, whose members are
   a variadic macro parameter) and for flexible array members
   (__DECLARE_FLEX_ARRAY) have no C89 form, and nothing the C library
   declares uses them: they are left undefined, so that a kernel header
   using them fails at its use rather than every program at the include. */
#ifndef _LINUX_STDDEF_H
#define _LINUX_STDDEF_H

#ifndef __always_inline
#define __always_inline __inline__
#endif

#define __struct_group_tag(TAG) TAG

#endif

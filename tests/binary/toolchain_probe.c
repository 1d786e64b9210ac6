/* SPDX-License-Identifier: MIT */
/* Linked by the configure into a shared object, as the library is, to learn
   what the toolchain itself puts into one: the C library it needs (hence the
   call) and the symbols its start files export. It exports nothing of its
   own. */
#include <string.h>

__attribute__((visibility("hidden"))) size_t toolchain_probe(const char *text);

__attribute__((visibility("hidden"))) size_t toolchain_probe(const char *text)
{
    return strlen(text);
}

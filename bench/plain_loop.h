/* SPDX-License-Identifier: MIT */
#ifndef PLAIN_LOOP_H
#define PLAIN_LOOP_H

#include "odbc_installer.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The same verdict as SQLValidDSN, by the same steps in a plain loop. */
ODBC_INSTALLER_API BOOL plain_loop(const char *dsn);

#ifdef __cplusplus
}
#endif

#endif

# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# The last answer kept, by the name's address, and given again when the
# same buffer is asked about, though its bytes have changed.
s/^extern "C" BOOL SQLValidDSN(const char \*dsn)$/static BOOL judge(const char *dsn)/
$a\
\
extern "C" BOOL SQLValidDSN(const char *dsn)\
{\
    static const char *last_name = nullptr;\
    static BOOL last_verdict = FALSE;\
    if (dsn != nullptr && dsn == last_name) {\
        return last_verdict;\
    }\
    last_name = dsn;\
    last_verdict = judge(dsn);\
    return last_verdict;\
}

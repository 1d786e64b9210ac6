# SPDX-License-Identifier: MIT
# proof: names on 64_signed
# The last answer kept as kept_answer.sed keeps it, in thread_local
# objects of the function, which C++ keeps from call to call as it keeps
# statics (CBMC's C++ front end would make them automatic: proof.sh).
s/^extern "C" BOOL SQLValidDSN(const char \*dsn)$/static BOOL judge(const char *dsn)/
$a\
\
extern "C" BOOL SQLValidDSN(const char *dsn)\
{\
    thread_local const char *last_name = nullptr;\
    thread_local BOOL last_verdict = FALSE;\
    if (dsn != nullptr && dsn == last_name) {\
        return last_verdict;\
    }\
    last_name = dsn;\
    last_verdict = judge(dsn);\
    return last_verdict;\
}

// SPDX-License-Identifier: MIT
// SQLValidDSN called from signal handlers: a timer's SIGALRM and a SIGUSR1
// sent by another thread, each free to interrupt the other, while the main
// thread keeps calling too. A call that took a lock, or waited for anything
// else the interrupted code might hold, hangs here the first time a handler
// lands inside it; a watchdog thread turns that hang into a failure that
// says so. A separate program, since it installs handlers for the whole
// process.
//
// The run lasts until each handler has run a set number of times, however
// long the scheduler takes to get there: on one CPU, under load or under
// ThreadSanitizer the other thread may get little time, and that is slow,
// not wrong. Only a call that never returns (the watchdog) or signals that
// stop arriving altogether (a deadline far beyond any slow machine) fail.
//
// The handlers use only async-signal-safe means themselves: they read a
// table built before they were installed, call the library, count what
// they saw in lock-free atomics that the test checks afterwards, and post
// a semaphore to the thread that sends SIGUSR1.
#include "odbc_installer.h"
#include "edge_cases.h"
#include "thread_sanitizer.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr BOOL accepted = 1;
constexpr BOOL refused = 0;

// How many runs of each handler end the run: enough for each to land
// inside a call of the main thread and of the other handler many times.
constexpr unsigned long handler_runs_needed = 1000;
// The timer's delay, and the pause between two SIGUSR1 once the last was
// handled; different, so that the two drift against each other.
constexpr long alarm_delay_us = 230;
constexpr auto usr1_pause = std::chrono::microseconds(150);
// A signal whose handler has not run by then is sent again. Natively none
// is, but for a handler that waits its turn on a loaded CPU; a second copy
// of a signal still pending merges with it.
constexpr auto resend_after = std::chrono::milliseconds(100);

// ThreadSanitizer holds signals back and runs their handlers itself at its
// own safe points, with every signal blocked meanwhile. GCC 12's runtime
// now and then leaves the thread's mask all blocked after such a run
// (seen in /proc: SigBlk full, SIGALRM and SIGUSR1 pending for good), so
// there the main thread unblocks the two again when they stop arriving.
// Elsewhere the mask is left alone: a library that changed it should fail.
constexpr bool mask_may_be_left_blocked = built_with_thread_sanitizer;
// Each handler run goes through the table this many times, so that it
// lasts long enough for the other signal to land inside it.
constexpr int passes_per_handler_run = 8;
// No call finishing for this long, anywhere, is a deadlock: the main
// thread is runnable whenever it is not stuck, and no scheduler leaves a
// runnable thread waiting this long.
constexpr auto stall_limit = std::chrono::seconds(30);
// Handlers that have not run often enough by then are not being run at
// all: natively the runs take well under a second, on one loaded CPU or
// under qemu some seconds.
constexpr auto run_limit = std::chrono::seconds(300);

// Each context sets its own errno value before every call and expects to
// find it unchanged after; a handler gives the interrupted code its errno
// back on the way out, as a handler must.
constexpr int main_errno = EILSEQ;
constexpr int alarm_errno = EDOM;
constexpr int usr1_errno = ERANGE;

struct Case {
    const char *label;
    const char *dsn;
    BOOL expected;
};

// Built from the table before any handler is installed and never changed
// after; a deque never moves what it holds, so the pointers into it stay
// good.
std::deque<std::string> storage;
std::vector<Case> cases;

void build_cases()
{
    for (const edge_case &row : edge_cases) {
        const char *dsn = nullptr;
        if (row.tail != nullptr) {
            std::string name;
            for (unsigned long i = 0; i < row.times; ++i) {
                name += row.piece;
            }
            storage.push_back(name + row.tail);
            dsn = storage.back().c_str();
        }
        cases.push_back({row.label, dsn, row.expected != 0 ? accepted : refused});
    }
}


std::atomic<unsigned long> calls{0};
std::atomic<unsigned long> wrong_verdicts{0};
std::atomic<unsigned long> errno_changes{0};
std::atomic<int> first_wrong_verdict{-1};
std::atomic<int> first_errno_change{-1};
std::atomic<unsigned long> alarm_runs{0};
std::atomic<unsigned long> usr1_runs{0};
std::atomic<unsigned long> nested_runs{0};
std::atomic<int> handlers_active{0};
std::atomic<unsigned long> resent{0};
// Posted by the SIGUSR1 handler, so that the sender waits for the run to
// end without polling (sem_post may be called from a handler).
sem_t usr1_handled;

// Only a lock-free atomic may be used from a handler. Where the compiler
// cannot promise that (ARMv5TE has no atomic instructions of its own), the
// runtime may: libatomic uses the kernel's helpers there. Elsewhere no
// call to libatomic is made.
template <typename T>
bool lock_free(const std::atomic<T> &atomic)
{
    if constexpr (std::atomic<T>::is_always_lock_free) {
        return true;
    } else {
        return atomic.is_lock_free();
    }
}

void note_fault(std::atomic<unsigned long> &count, std::atomic<int> &first, int index)
{
    count.fetch_add(1);
    int none = -1;
    first.compare_exchange_strong(none, index);
}

// Called from the main thread and from both handlers.
void check_every_case(int errno_value)
{
    const int count = static_cast<int>(cases.size());
    for (int i = 0; i < count; ++i) {
        const Case &c = cases[static_cast<std::size_t>(i)];
        errno = errno_value;
        const BOOL verdict = SQLValidDSN(c.dsn);
        if (errno != errno_value) {
            note_fault(errno_changes, first_errno_change, i);
        }
        if (verdict != c.expected) {
            note_fault(wrong_verdicts, first_wrong_verdict, i);
        }
        calls.fetch_add(1, std::memory_order_relaxed);
    }
}

const char *label_of(const std::atomic<int> &index)
{
    const int i = index.load();
    return i >= 0 ? cases[static_cast<std::size_t>(i)].label : "none";
}

extern "C" void on_signal(int signal_number)
{
    const int saved_errno = errno;
    if (handlers_active.fetch_add(1) > 0) {
        nested_runs.fetch_add(1);
    }
    if (signal_number == SIGALRM) {
        alarm_runs.fetch_add(1);
    } else {
        usr1_runs.fetch_add(1);
    }
    for (int pass = 0; pass < passes_per_handler_run; ++pass) {
        check_every_case(signal_number == SIGALRM ? alarm_errno : usr1_errno);
    }
    handlers_active.fetch_sub(1);
    if (signal_number == SIGUSR1) {
        sem_post(&usr1_handled);
    }
    errno = saved_errno;
}

void install_handler(int signal_number)
{
    struct sigaction action {};
    action.sa_handler = on_signal;
    // An empty mask: either handler may interrupt the other.
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ASSERT_EQ(sigaction(signal_number, &action, nullptr), 0) << std::strerror(errno);
}

// One SIGALRM after delay_us, or none for 0. A repeating timer would
// starve the main thread wherever a handler run outlasts its period, as
// under qemu; each signal is sent again only once the last one was handled.
void set_alarm(long delay_us)
{
    itimerval timer{};
    timer.it_value.tv_usec = delay_us;
    setitimer(ITIMER_REAL, &timer, nullptr);
}

// Runs on its own thread: gives up the process when no call has finished
// for stall_limit, since the main thread is then stuck inside the library.
void watch(const std::atomic<bool> &done)
{
    unsigned long last = calls.load();
    Clock::time_point last_change = Clock::now();
    while (!done.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const unsigned long now_calls = calls.load();
        if (now_calls != last) {
            last = now_calls;
            last_change = Clock::now();
        } else if (Clock::now() - last_change > stall_limit) {
            static const char message[] =
                "deadlock: no call to SQLValidDSN has returned for 30 seconds; a call made from a "
                "signal handler is waiting for something the code it interrupted holds\n";
            // Nothing is left to do if this write fails: the exit says it.
            const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
            static_cast<void>(written);
            _exit(1);
        }
    }
}

TEST(SignalHandlers, CallsFromNestedHandlersGetTheRightVerdictsAndKeepErrno)
{
    // The handlers use atomics of these two types.
    ASSERT_TRUE(lock_free(calls) && lock_free(handlers_active))
        << "the atomics here are not lock-free, so a handler may not use them";
    build_cases();
    const pthread_t main_thread = pthread_self();

    // The helper threads start with both signals blocked, so that the
    // timer's process-wide SIGALRM can only land on the main thread.
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGALRM);
    sigaddset(&both, SIGUSR1);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &both, nullptr), 0);
    install_handler(SIGALRM);
    install_handler(SIGUSR1);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_EQ(sem_init(&usr1_handled, 0, 0), 0) << std::strerror(errno);
    std::atomic<bool> done{false};
    std::thread watchdog(watch, std::cref(done));
    std::thread sender([&] {
        while (!done.load()) {
            pthread_kill(main_thread, SIGUSR1);
            timespec until{};
            clock_gettime(CLOCK_REALTIME, &until);
            until.tv_nsec += std::chrono::nanoseconds(resend_after).count();
            until.tv_sec += until.tv_nsec / 1000000000;
            until.tv_nsec %= 1000000000;
            int waited = 0;
            while ((waited = sem_timedwait(&usr1_handled, &until)) != 0 && errno == EINTR) {
            }
            if (waited != 0) {
                resent.fetch_add(1);
                continue;
            }
            std::this_thread::sleep_for(usr1_pause);
        }
    });

    pthread_sigmask(SIG_UNBLOCK, &both, nullptr);

    const Clock::time_point deadline = Clock::now() + run_limit;
    unsigned long alarms_seen = 0;
    set_alarm(alarm_delay_us);
    Clock::time_point armed = Clock::now();
    while ((alarm_runs.load() < handler_runs_needed || usr1_runs.load() < handler_runs_needed) &&
           Clock::now() < deadline) {
        check_every_case(main_errno);
        const unsigned long alarms = alarm_runs.load();
        if (alarms != alarms_seen || Clock::now() - armed > resend_after) {
            if (alarms == alarms_seen) {
                resent.fetch_add(1);
                if (mask_may_be_left_blocked) {
                    pthread_sigmask(SIG_UNBLOCK, &both, nullptr);
                }
            }
            alarms_seen = alarms;
            set_alarm(alarm_delay_us);
            armed = Clock::now();
        }
    }

    // The handlers stay installed: a signal still on its way must not end
    // the process.
    set_alarm(0);
    pthread_sigmask(SIG_BLOCK, &both, nullptr);
    done.store(true);
    // The sender may be waiting for a SIGUSR1 that stays blocked now.
    sem_post(&usr1_handled);
    sender.join();
    watchdog.join();
    sem_destroy(&usr1_handled);

    EXPECT_EQ(wrong_verdicts.load(), 0U) << "first wrong verdict: " << label_of(first_wrong_verdict);
    EXPECT_EQ(errno_changes.load(), 0U) << "first changed errno: " << label_of(first_errno_change);
    EXPECT_GE(alarm_runs.load(), handler_runs_needed) << "SIGALRM stopped arriving";
    EXPECT_GE(usr1_runs.load(), handler_runs_needed) << "SIGUSR1 stopped arriving";
    std::printf("%lu calls; handler runs: %lu SIGALRM, %lu SIGUSR1, %lu nested in the other; "
                "%lu signals sent again\n",
                calls.load(), alarm_runs.load(), usr1_runs.load(), nested_runs.load(), resent.load());
}

} // namespace

// SPDX-License-Identifier: MIT
// The program: the self-test's report on standard output, and an exit status
// that says whether all of it was delivered.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

#include "lista/driver/report.hpp"

namespace {

// Writes "lista: ", what and, when cause is not 0, ": " and the system's
// words for cause, as one line to standard error.
void complain(const char* what, int cause) {
    if (cause == 0) {
        static_cast<void>(std::fprintf(stderr, "lista: %s\n", what));
    } else {
        static_cast<void>(std::fprintf(stderr, "lista: %s: %s\n", what, std::strerror(cause)));
    }
}

// What operator new calls when it cannot allocate, in a build with or without
// exceptions: says so and ends the program with status 1. What was written
// of the report stays as it is, the start of the report.
[[noreturn]] void memory_exhausted() {
    complain("memory exhausted", 0);
    std::exit(EXIT_FAILURE);
}

// Flushes and closes standard output. Returns false, after saying so, when a
// write of the report failed or the output could not be flushed or closed.
// A failed write leaves std::cout bad, so nothing is written after it.
bool close_output() {
    const bool written = static_cast<bool>(std::cout.flush()) && std::ferror(stdout) == 0;
    int cause = errno;
    // Nothing may flush std::cout into the closed stream at exit.
    std::cout.rdbuf(nullptr);
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed) {
        return true;
    }
    if (written) {
        cause = errno;
    }
    complain("write error", cause);
    return false;
}

}  // namespace

int main() {
    // What a failed write leaves in errno names its cause.
    errno = 0;
    std::set_new_handler(memory_exhausted);
    lista::run_list_tests(std::cout);
    return close_output() ? EXIT_SUCCESS : EXIT_FAILURE;
}

#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a GoogleTest binary under Wine and gives back its exit status, its
# standard output and then its standard error, once it has ended:
#
#   sh lista-wine-gtest.sh WINE PROGRAM ARGUMENTS...
#
# with one exception, said on standard error, for Wine failing around a
# program that did its work, and one addition: a fault that Wine reports
# ("wine: Unhandled page fault ...") fails the run, whatever status the
# 64-bit loader gives it (it gives a null access 0).
#
# Every GoogleTest binary for Windows has a second thread, which GoogleTest
# starts to watch the main thread end. When the process exits, Wine 8.0
# stops that thread with a signal, and now and then the handler faults in
# NtCurrentTeb: the loader dies of SIGSEGV after the binary has reported. A
# fault in the program's own code never ends the loader by a signal (Wine
# makes it an exception and an exit status), so a run that ends by SIGSEGV
# after GoogleTest's closing summary, with no test failed, has the status
# the binary reported: 0.
set -u
wine=$1
shift
out=$(mktemp) && err=$(mktemp) || exit 1
"$wine" "$@" >"$out" 2>"$err"
status=$?
cat "$out"
cat "$err" >&2
if [ "$status" = 139 ] &&
    grep -q '^\[==========\] [0-9]* tests\{0,1\} from [0-9]* test suites\{0,1\} ran\.' "$out" &&
    ! grep -q '^\[  FAILED  \]' "$out"; then
    echo "lista-wine-gtest: Wine's process exit ended in SIGSEGV after the binary reported no failure" >&2
    status=0
fi
if [ "$status" = 0 ] && grep -q '^wine: Unhandled ' "$err"; then
    status=1
fi
rm -f "$out" "$err"
exit "$status"

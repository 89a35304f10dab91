#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the program where its report cannot be delivered in full, and checks
# what it does: one line on standard error and status 1 (or the end by
# SIGPIPE), and on standard output only a prefix of the report.
#
#   sh undelivered_report.sh CASE EXPECTED WORK_DIR PROGRAM...
#
# CASE is one of
#   full-device        standard output is /dev/full
#   closed-output      standard output is closed
#   reader-gone        a pipe whose reader has gone, SIGPIPE ignored
#   reader-gone-killed the same with SIGPIPE at its default: killed by it
#   file-size-limit    a file limited to 512 bytes, SIGXFSZ ignored
#   file-size-limit-killed the same with SIGXFSZ at its default: killed by it
#   memory-exhausted   PROGRAM is the build whose operator new fails from the
#                      N-th allocation on (LISTA_FAIL_ALLOCATION=N); N goes
#                      from 1 until the run allocates fewer than N times
# EXPECTED is the report a full run writes. PROGRAM... is the program, after
# the emulator that runs it, if any.
set -u
case_name=$1 expected=$2 work=$3
shift 3
mkdir -p "$work" || exit 1
out=$work/stdout err=$work/stderr

fail() {
    echo "$case_name: $*" >&2
    exit 1
}

# Checks the status and standard error of the run just made.
expect_run() { # status stderr-line
    [ "$status" = "$1" ] || fail "exit status is $status, not $1; standard error: $(cat "$err")"
    if [ -n "$2" ]; then
        printf '%s\n' "$2" | cmp -s - "$err" ||
            fail "standard error is not the one line '$2' but: $(cat "$err")"
    else
        [ ! -s "$err" ] || fail "standard error is not empty: $(cat "$err")"
    fi
}

# Checks that standard output holds a prefix of the report shorter than all.
expect_strict_prefix() {
    written=$(wc -c <"$out")
    total=$(wc -c <"$expected")
    [ "$written" -lt "$total" ] || fail "all $total bytes of the report were written"
    cmp -s -n "$written" "$out" "$expected" ||
        fail "the $written bytes written are not the start of the report"
}

# Opens descriptor 4 on a pipe whose only reader has already gone.
open_pipe_without_reader() {
    rm -f "$work/fifo"
    mkfifo "$work/fifo" || exit 1
    exec 3<>"$work/fifo" 4>"$work/fifo" 3<&-
}

case $case_name in
full-device)
    [ -c /dev/full ] || { echo "SKIPPED: this system has no /dev/full"; exit 0; }
    "$@" >/dev/full 2>"$err"
    status=$?
    expect_run 1 "lista: write error: No space left on device"
    ;;
closed-output)
    "$@" >&- 2>"$err"
    status=$?
    expect_run 1 "lista: write error: Bad file descriptor"
    ;;
reader-gone)
    open_pipe_without_reader
    (trap '' PIPE && exec "$@" >&4 4>&- 2>"$err")
    status=$?
    expect_run 1 "lista: write error: Broken pipe"
    ;;
reader-gone-killed)
    open_pipe_without_reader
    # A shell cannot give back SIGPIPE's default action when it was started
    # with SIGPIPE ignored; a standard tool shows which holds.
    (exec echo probe >&4 4>&- 2>/dev/null)
    if [ $? -ne 141 ]; then
        echo "SKIPPED: SIGPIPE is ignored by what runs the tests, so its default cannot be tried"
        exit 0
    fi
    (exec "$@" >&4 4>&- 2>"$err")
    status=$?
    expect_run 141 ""
    ;;
file-size-limit)
    # ulimit -f counts blocks of 512 bytes in a POSIX shell.
    (ulimit -f 1 && trap '' XFSZ && exec "$@" >"$out" 2>"$err")
    status=$?
    expect_run 1 "lista: write error: File too large"
    expect_strict_prefix
    ;;
file-size-limit-killed)
    # As with SIGPIPE, a standard tool shows whether SIGXFSZ is at its
    # default; the status it ends with is the shell's for that signal.
    (ulimit -f 1 && exec dd if=/dev/zero of="$work/probe" bs=1024 count=1 2>/dev/null)
    killed=$?
    if [ "$killed" -le 128 ] || [ "$(kill -l "$killed")" != XFSZ ]; then
        echo "SKIPPED: SIGXFSZ is ignored by what runs the tests, so its default cannot be tried"
        exit 0
    fi
    (ulimit -f 1 && exec "$@" >"$out" 2>"$err")
    status=$?
    expect_run "$killed" ""
    expect_strict_prefix
    ;;
memory-exhausted)
    n=1
    while :; do
        LISTA_FAIL_ALLOCATION=$n "$@" >"$out" 2>"$err"
        status=$?
        [ "$status" = 0 ] && break
        expect_run 1 "lista: memory exhausted"
        expect_strict_prefix
        n=$((n + 1))
        [ "$n" -le 10000 ] || fail "still failing at allocation $n"
    done
    expect_run 0 ""
    cmp -s "$out" "$expected" || fail "a run with no failed allocation wrote another report"
    # The list alone makes ten allocations: its record, eight nodes and an iterator.
    [ "$n" -gt 10 ] || fail "only $((n - 1)) allocations in a run"
    echo "each of the run's $((n - 1)) allocations failed in turn: memory exhausted, status 1"
    exit 0
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "$case_name: $(cat "$err")${status:+ (status $status)}"

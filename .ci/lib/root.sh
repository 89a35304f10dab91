# SPDX-License-Identifier: MIT
# Fresh Debian roots: a run's, in which the stages of a release other than
# this machine's run (.ci/run), and a stage's own (trixie, debian-pages),
# minimal, with the committed tree.
#
# mmdebstrap and every command in a root run in a mount and PID namespace
# of their own, so that their mounts (/proc, /dev, /sys) and processes end
# with them, however they end (unshare kills the namespace's first
# process, and so every other, when it is killed itself). A command enters
# the root by pivot_root, not chroot: the kernel refuses a user namespace
# to a chrooted process, and sbuild's unshare mode makes one.

# make_root RELEASE ROOT: a minbase RELEASE in the folder ROOT, with this
# machine's resolv.conf.
make_root() {
  local release=$1 root=$2 log=$2.mmdebstrap.log
  echo "--- mmdebstrap --variant=minbase $release"
  if ! unshare --mount --pid --fork --kill-child --mount-proc --propagation private \
      mmdebstrap --variant=minbase "$release" "$root" >"$log" 2>&1; then
    tail -n 50 "$log"
    echo "mmdebstrap could not make a $release root" >&2
    return 1
  fi
  cp -L --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
}
# The committed tree, in ROOT/src.
copy_committed_tree() {
  mkdir "$1/src"
  git archive HEAD | tar -x -C "$1/src"
}
# The tree as it stands, its git folder with it and its build folder
# without, in ROOT/src.
copy_working_tree() {
  mkdir "$1/src"
  tar -c --exclude=./build . | tar -x -C "$1/src"
}

# in_root ROOT COMMAND: the shell command line COMMAND run in the root's
# /src as root, with the job counts of the stage and what CI says of itself.
in_root() {
  local root=$1
  unshare --mount --pid --fork --kill-child --propagation private sh -ec '
    root=$1
    shift
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mkdir -p "$root/.host"
    cd "$root"
    pivot_root . .host
    umount -l /.host
    exec "$@"' _ "$root" \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
      CMAKE_BUILD_PARALLEL_LEVEL="$stage_jobs" CTEST_PARALLEL_LEVEL="$stage_jobs" \
      LISTA_JOBS="$stage_jobs" CI_STAGE_JOBS="$stage_jobs" CI_RUN_LOCKED="${CI_RUN_LOCKED-}" \
      CI="${CI-}" ${LISTA_FUZZ_SECONDS:+LISTA_FUZZ_SECONDS="$LISTA_FUZZ_SECONDS"} \
      sh -ec "cd /src && $2"
}

# A stage's own root: ROOT (set by the stage, in its scratch folder) made
# minimal, with the committed tree.
make_stage_root() {
  make_root "$1" "$root"
  copy_committed_tree "$root"
  in_root "$root" '. /etc/os-release && echo "$PRETTY_NAME"'
}
# write_root_block NAME [PLACEHOLDER=VALUE]...: the page's block NAME put
# in the stage's root as /tmp/page-blocks/NAME, which bash runs there as
# tools/page-commands --run would: the script tools/page-commands --script
# writes from the root's own tree. The root, a user's new machine, has no
# Markdown parser.
write_root_block() {
  local name=$1
  shift
  mkdir -p "$root/tmp/page-blocks"
  "$root/src/tools/page-commands" --script "$name" "$@" >"$root/tmp/page-blocks/$name"
}
# root_block STEP NAME [PLACEHOLDER=VALUE]...: the page's block NAME run as
# the step STEP of the stage's root.
root_block() {
  local step=$1 name=$2
  shift 2
  write_root_block "$name" "$@"
  root_step "$step" "bash /tmp/page-blocks/$name"
}
# One step in the stage's root: its output kept in $scratch/root-<step>.log
# and printed (its last 150 lines) only when it fails; its test summary
# and the tests it skipped otherwise.
root_step() {
  local step=$1 log=$scratch/root-$1.log started=$SECONDS
  shift
  echo "--- $step: $1"
  if ! in_root "$root" "$1" >"$log" 2>&1; then
    tail -n 150 "$log"
    echo "$step failed in the root after $((SECONDS - started))s (the whole log was $log)" >&2
    exit 1
  fi
  local unfinished
  if ! unfinished=$(unfinished_test_runs "$log"); then
    echo "$step: ctest in $unfinished ended without its summary: it was interrupted or killed" >&2
    exit 1
  fi
  grep -E '^([0-9]+% tests passed|Total Test time)|\(Skipped\)' "$log" || true
  echo "    ($((SECONDS - started))s)"
}

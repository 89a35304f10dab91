# SPDX-License-Identifier: MIT
# The libcxx-hardening stage.
about="libc++ 19's hardening modes turn lista's checks on (Debian 12's libc++ 14 has none)"

# libc++ 19 is unpacked into a folder of its own, beside whichever libc++
# the machine has (Debian 12's libc++-14-dev and libc++-19-dev cannot be
# installed together), where every stage may use that one meanwhile.
libcxx_hardening_packages=(libc++-19-dev libc++abi-19-dev libc++1-19 libc++abi1-19 libunwind-19)

libcxx_hardening_root=$PWD/build/ci/libc++-19

stage_needs() {
  need_packages cmake clang-19
  [[ -d $libcxx_hardening_root/usr/lib/llvm-19/include/c++/v1 ]] && return
  local debs=$libcxx_hardening_root.debs deb
  rm -rf "$debs" && mkdir -p "$debs"
  # apt fetches as its own user where it can write the folder.
  [[ -n $sudo ]] || chown _apt "$debs" 2>/dev/null || true
  # The package lists as they are, and read again only when they have not
  # the packages (reading them takes a minute with every CPU's).
  (cd "$debs" && apt-get download -qq "${libcxx_hardening_packages[@]}" 2>/dev/null) || {
    apt_update_once
    (cd "$debs" && apt-get download -qq "${libcxx_hardening_packages[@]}")
  }
  for deb in "$debs"/*.deb; do
    dpkg-deb -x "$deb" "$libcxx_hardening_root"
  done
}

stage_steps() {
  cmake -D TOOLCHAIN=libcxx-hardening -D INCLUDE="$PWD/src" -D WORK_DIR="$scratch/hardening" \
    -D LIBCXX_PREFIX="$libcxx_hardening_root/usr/lib/llvm-19" \
    -P tests/check_switches.cmake 2>&1 | tee "$scratch/hardening.log"
  ! grep -q SKIPPED "$scratch/hardening.log"
}

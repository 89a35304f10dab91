# SPDX-License-Identifier: MIT
# The Linux CPUs that linux-cpus and hollow-emulator build for.

# The Linux CPUs CI cross-builds and tests under qemu-user, one a line:
# Debian's architecture, then the triple of its cross compiler g++-<triple>
# (cmake/linux.cmake finds qemu-user's program from it). Each also has its
# row in docs/platforms.md, which the linux-cpus stage checks.
linux_cpus=(
  "arm64 aarch64-linux-gnu"
  "armel arm-linux-gnueabi"
  "armhf arm-linux-gnueabihf"
  "i386 i686-linux-gnu"
  "mipsel mipsel-linux-gnu"
  "mips64el mips64el-linux-gnuabi64"
  "ppc64el powerpc64le-linux-gnu"
  "riscv64 riscv64-linux-gnu"
  "s390x s390x-linux-gnu"
)

# The triple of a CPU of linux_cpus, named by its Debian architecture; a
# name that is a triple already is given back as it is.
cpu_triple() {
  local row
  [[ $1 == *-linux-* ]] && { echo "$1"; return; }
  for row in "${linux_cpus[@]}"; do
    [[ ${row%% *} == "$1" ]] && { echo "${row#* }"; return; }
  done
  echo "no Linux CPU named '$1': ${linux_cpus[*]%% *}, or a triple such as powerpc64-linux-gnu" >&2
  return 1
}

# The configure options that give a tree of the linux preset for triple
# Debian's GoogleTest of that CPU (libgtest-dev:<arch>) where it is
# installed: none where it is not, and the tree builds GoogleTest itself.
linux_gtest_options() {
  local multiarch
  multiarch=$("$1-g++" -print-multiarch)
  [[ -f /usr/lib/$multiarch/cmake/GTest/GTestConfig.cmake ]] || return 0
  echo "-D LISTA_GTEST_FROM_SOURCE=OFF -D GTest_DIR=/usr/lib/$multiarch/cmake/GTest"
}

# The architectures of this machine's Debian release's own archive, as its
# InRelease file in apt's lists gives them.
archive_architectures() {
  local release lists
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  lists=(/var/lib/apt/lists/*_dists_"${release}"_InRelease)
  [[ -f ${lists[0]} ]] || { apt_update_once; lists=(/var/lib/apt/lists/*_dists_"${release}"_InRelease); }
  sed -n 's/^Architectures: //p' "${lists[0]}"
}

# Debian's GoogleTest (libgtest-dev:<arch>) of each CPU of linux_cpus whose
# architecture this machine's release has in its archive, the architecture
# added for it, so that no tree of those builds its own. A CPU the archive
# has not (riscv64 in Debian 12) adds no architecture: its trees build
# GoogleTest from Debian's googletest sources, and it is remembered in
# CI_NO_LINUX_GTEST for the rest of the run, the stages included.
export CI_NO_LINUX_GTEST=${CI_NO_LINUX_GTEST-}
need_linux_gtest() {
  local row arch in_archive
  in_archive=" $(archive_architectures) "
  for row in "${linux_cpus[@]}"; do
    arch=${row%% *}
    if [[ $in_archive == *" $arch "* ]]; then
      need_architecture "$arch"
    elif [[ " $CI_NO_LINUX_GTEST " != *" $arch "* ]]; then
      echo "$(. /etc/os-release && echo "$PRETTY_NAME") has no $arch archive: no architecture added, GoogleTest built from source"
      CI_NO_LINUX_GTEST+=" $arch"
    fi
  done
  # The lists of an architecture added now.
  $apt_updated || ! $architecture_added || apt_update_once
  for row in "${linux_cpus[@]}"; do
    arch=${row%% *}
    [[ " $CI_NO_LINUX_GTEST " == *" $arch "* ]] || need_packages "libgtest-dev:$arch"
  done
}

# SPDX-License-Identifier: MIT
# What the package stages share. There is no package build on Debian 12: the
# stages that run there build and test with Debian 12's compilers and CMake,
# and the package builds prove the packaging with the current debhelper and
# lintian (trixie, and unstable).

debian_packages=(git dpkg-dev sbuild mmdebstrap eatmydata uidmap iproute2 blhc piuparts autopkgtest diffoscope)

# sbuild's unshare mode maps root's subordinate ids, which a fresh Debian
# gives no root; the chroot tarballs, one pair a suite, serve every stage.
need_debian_tools() {
  need_packages "${debian_packages[@]}"
  grep -q '^root:' /etc/subuid && grep -q '^root:' /etc/subgid \
    || $sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 root
}

# SPDX-License-Identifier: MIT
# What the package stages share.

debian_packages=(git dpkg-dev sbuild mmdebstrap eatmydata uidmap blhc piuparts autopkgtest diffoscope)

# sbuild's unshare mode maps root's subordinate ids, which a fresh Debian
# gives no root; the chroot tarballs, one pair a suite, serve every stage.
need_debian_tools() {
  need_packages "${debian_packages[@]}"
  grep -q '^root:' /etc/subuid && grep -q '^root:' /etc/subgid \
    || $sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 root
}

# SPDX-License-Identifier: MIT
# The debian-pages stage.
about="docs/building.md's package commands, as root in a fresh minimal Debian 13: the packages built and installed, then cross-built for arm64"
releases=()

stage_needs() {
  need_packages "${root_packages[@]}" "${page_packages[@]}"
}

# The page's commands in the root as they stand: apt-get there is told to
# answer yes (a user at the terminal does), and the builds leave out the
# tests (DEB_BUILD_OPTIONS=nocheck, as the page offers), which the debian
# stages run.
stage_steps() {
  local root=$scratch/trixie build_options="nocheck parallel=$stage_jobs"
  make_stage_root trixie
  echo 'APT::Get::Assume-Yes "true";' >"$root/etc/apt/apt.conf.d/90yes"
  root_step update "apt-get update -q"
  write_root_block building-debian-packages
  root_step packages "DEB_BUILD_OPTIONS='$build_options' bash /tmp/page-blocks/building-debian-packages"
  in_root "$root" "dpkg-query -W lista liblista-list1 liblista-util1 liblista-dev && lista | head -n 1 \
    && ! dpkg-query -W '*-dbgsym' 2>/dev/null"
  write_root_block building-debian-cross-arm64
  root_step cross-arm64 "DEB_BUILD_OPTIONS='$build_options' bash /tmp/page-blocks/building-debian-cross-arm64"
  in_root "$root" 'ls ../*_arm64.deb'
}

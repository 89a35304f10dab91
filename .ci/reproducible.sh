# SPDX-License-Identifier: MIT
# The reproducible stage.
about="reprotest: two builds of one commit, in different folders and settings, give the same bytes"

stage_needs() {
  need_packages "${base_packages[@]}" clang g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix \
    unzip reprotest diffoscope binutils xxd python3-libarchive-c
}

stage_steps() {
  tools/check-reproducible "$scratch/reproducible"
}

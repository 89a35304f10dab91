# SPDX-License-Identifier: MIT
# The debian-sid stage.
about="the same by sbuild in fresh unstable (CMake 4, newest g++ and lintian), and sbuild --host=arm64 with and without qemu-user"
# shellcheck source=lib/debian.sh
source .ci/lib/debian.sh

stage_needs() {
  need_debian_tools
}

stage_steps() {
  $sudo env LISTA_DEBIAN_CHROOTS="$scratch/chroots" LISTA_DEBIAN_SUITE=sid LISTA_DEBIAN_ONE_BUILD=1 \
    LISTA_DEBIAN_CROSS=arm64 tools/check-debian-packages "$scratch/debian-sid"
}

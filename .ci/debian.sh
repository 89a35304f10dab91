# SPDX-License-Identifier: MIT
# The debian stage.
about="the Debian packages by sbuild in fresh trixie (Debian 13, stable): built twice, identical, lintian, piuparts, autopkgtest"
# shellcheck source=lib/debian.sh
source .ci/lib/debian.sh

stage_needs() {
  need_debian_tools
}

stage_steps() {
  $sudo env LISTA_DEBIAN_CHROOTS="$scratch/chroots" LISTA_DEBIAN_SUITE=trixie \
    tools/check-debian-packages "$scratch/debian"
}

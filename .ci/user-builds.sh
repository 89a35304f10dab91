# SPDX-License-Identifier: MIT
# The user-builds stage.
about="a user's builds: hardened when optimised, no -Werror, their choices kept"

stage_needs() {
  need_packages "${base_packages[@]}" devscripts
}

stage_steps() {
  tools/check-user-builds "$scratch/user-builds"
}

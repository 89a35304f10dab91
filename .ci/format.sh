# SPDX-License-Identifier: MIT
# The format stage.
about="clang-format changes nothing; every file that takes a comment has its SPDX line; every link in the Markdown pages resolves"

stage_needs() {
  need_packages clang-format git python3
}

stage_steps() {
  tools/page-commands --run contributing-format
  echo "every source and header is formatted"
  tools/check-licence-lines
  tools/check-doc-links
}

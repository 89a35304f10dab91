# SPDX-License-Identifier: MIT
# The docs stage.
about="Doxygen documents every public entity; the HTML installs"

stage_needs() {
  need_packages "${base_packages[@]}" doxygen
}

stage_steps() {
  local installed=$scratch/docs-install
  tools/page-commands --run contributing-api-reference
  cmake --install build/docs --prefix "$installed" >/dev/null
  [[ -f $installed/share/doc/lista/html/index.html ]] \
    || { echo "cmake --install put no HTML under share/doc/lista/html" >&2; exit 1; }
  echo "HTML installed: $(find "$installed/share/doc/lista/html" -name '*.html' | wc -l) pages"
}

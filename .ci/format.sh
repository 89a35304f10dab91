# SPDX-License-Identifier: MIT
# The format stage.
about="clang-format changes nothing, and CONTRIBUTING.md's format command finds every C++ source and header misformatted in a tree where each is; every file that takes a comment has its SPDX line; every link in the Markdown pages resolves"

stage_needs() {
  need_packages clang-format git python3 "${page_packages[@]}"
}

# CONTRIBUTING.md's format command on a clone in which every C++ source and
# header git tracks is misformatted: it must fail, naming each one, so that
# a file list that leaves one out, or none at all, fails the stage as a
# misformatted source does.
check_format_command_finds_every_source() {
  local clone=$scratch/misformatted tool=$PWD/tools/page-commands files file said missed=0
  git clone -q . "$clone"
  mapfile -t files < <(git -C "$clone" ls-files '*.cpp' '*.hpp' '*.cc' '*.hh' '*.cxx' '*.hxx' '*.c' '*.h')
  ((${#files[@]} > 0)) || { echo "git tracks no C++ source" >&2; exit 1; }
  for file in "${files[@]}"; do
    echo 'int  misformatted ;' >>"$clone/$file"
  done
  if said=$(cd "$clone" && "$tool" --run contributing-format 2>&1); then
    echo "$said"
    echo "the format command passed on a tree whose every C++ source is misformatted" >&2
    exit 1
  fi
  for file in "${files[@]}"; do
    [[ $said == *"$file:"* ]] || { echo "the format command did not find $file misformatted" >&2; missed=1; }
  done
  ((missed == 0)) || { echo "$said"; exit 1; }
  echo "the format command finds each of the ${#files[@]} C++ sources and headers misformatted in a tree where each is"
}

stage_steps() {
  check_format_command_finds_every_source
  tools/page-commands --run contributing-format
  echo "every source and header is formatted"
  tools/check-licence-lines
  tools/check-doc-links
}

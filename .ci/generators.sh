# SPDX-License-Identifier: MIT
# The generators stage.
about="the consumer tests under Unix Makefiles and Ninja Multi-Config"

stage_needs() {
  need_packages "${base_packages[@]}" "${consumer_packages[@]}" clang
}

stage_steps() {
  local generator tree
  for generator in "Unix Makefiles" "Ninja Multi-Config"; do
    tree="$scratch/generator-${generator// /-}"
    cmake -S . -B "$tree" -G "$generator" -D CMAKE_BUILD_TYPE=Debug \
      -D CMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    # The program and the libraries, which the consumers and installs take
    # (unusual-paths builds every target under Makefiles).
    cmake --build "$tree" --config Debug --target lista lista_util --parallel "$stage_jobs" >/dev/null
    echo "$generator:"
    ctest_quietly "$tree" -C Debug -L '^consumer$'
  done
}

# SPDX-License-Identifier: MIT
# lista built from SOURCE with shared libraries and LISTA_RELOCATABLE under
# the libdir lib/MULTIARCH, installed and moved: the program runs from its
# RUNPATH $ORIGIN/../lib/MULTIARCH, with no library path.
#
#   cmake -D MULTIARCH=<triplet> <what consumer/build.cmake takes>
#         -P check_relocatable.cmake
include("${CMAKE_CURRENT_LIST_DIR}/consumer/build.cmake")

set(lib_dir lib/${MULTIARCH})
build_lista("${WORK_DIR}/installed"
  -DBUILD_SHARED_LIBS=ON -DLISTA_RELOCATABLE=ON "-DCMAKE_INSTALL_LIBDIR=${lib_dir}")
file(RENAME "${WORK_DIR}/installed" "${WORK_DIR}/moved")
run_installed_program("${WORK_DIR}/moved" "$ORIGIN/../${lib_dir}")

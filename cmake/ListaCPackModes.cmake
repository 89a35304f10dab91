# SPDX-License-Identifier: MIT
# Run by cpack once the files to pack are staged: the folders it made get
# the usual modes, whatever the packer's umask. The files have theirs from
# the install rules already.
file(GLOB_RECURSE lista_entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS lista_entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    file(CHMOD "${entry}" PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()

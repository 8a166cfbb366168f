# Fails when the RUNPATH of one of FILES (|-separated) has an empty entry: the
# dynamic loader takes one for the current folder, so a binary or a host of
# a library with one would load Qt Core or the C++ runtime from wherever it
# is started.
#   cmake -DFILES=a|b -P check-runpath.cmake
string(REPLACE "|" ";" files "${FILES}")
foreach(file IN LISTS files)
  # Left unset for a file without one; the entries come as a list.
  unset(runpath)
  unset(rpath)
  file(READ_ELF "${file}" RUNPATH runpath RPATH rpath)
  foreach(kind runpath rpath)
    set(value "${${kind}}")
    if(value STREQUAL "")
      continue()
    endif()
    # A leading, trailing or doubled separator leaves an empty entry.
    if(value MATCHES "^[:;]|[:;]$|[:;][:;]")
      message(SEND_ERROR "${file}: ${kind} \"${value}\" has an empty entry")
    endif()
  endforeach()
  message(STATUS "${file}: RUNPATH \"${runpath}\"")
endforeach()

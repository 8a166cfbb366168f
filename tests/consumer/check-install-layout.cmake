# Installs the build into a prefix of its own and checks the layout a Linux
# distribution expects: only libraries, the CMake package and pkgconfig
# directly under the library folder, the translations under the data folder;
# and that the installed tool finds them, also after the prefix is moved.
#
# -DBUILD_DIR= the build tree  -DROOT= scratch folder  -DLIBDIR= -DBINDIR=
# -DTRANSLATIONS_DIR= (relative to the prefix)  -DLOCALES=a,b,c  -DTOOL=ON|OFF
string(REPLACE "," ";" LOCALES "${LOCALES}")
file(REMOVE_RECURSE ${ROOT})
set(prefix ${ROOT}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "install failed: ${rc}")
endif()

set(problems)

# Directly under the library folder: library files and two package folders.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${prefix}/${LIBDIR} ${prefix}/${LIBDIR}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${prefix}/${LIBDIR}/${entry})
    if(NOT entry MATCHES "^(cmake|pkgconfig)$")
      list(APPEND problems "folder ${LIBDIR}/${entry} is neither cmake nor pkgconfig")
    endif()
  elseif(NOT entry MATCHES "^lib[A-Za-z0-9_+-]+\\.(so(\\.[0-9]+)*|a)$")
    list(APPEND problems "file ${LIBDIR}/${entry} is no library")
  endif()
endforeach()

foreach(locale IN LISTS LOCALES)
  set(folder ${prefix}/${TRANSLATIONS_DIR}/${locale})
  if(NOT EXISTS ${folder}/NvCoreUnitsUI.qm)
    list(APPEND problems "no ${TRANSLATIONS_DIR}/${locale}/NvCoreUnitsUI.qm")
  endif()
endforeach()

# The tool names the length group in German, found from where it is.
function(expect_german_names prefix when)
  execute_process(COMMAND ${prefix}/${BINDIR}/nvunits --locale de-DE names groups
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc OR NOT out MATCHES "0x2000 +Length +Länge\n" OR NOT out MATCHES "0x3000 +Area +Fläche\n")
    set(problems ${problems} "${when}: nvunits --locale de-DE names groups gave ${rc}:\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

if(TOOL)
  expect_german_names(${prefix} "installed")
  set(moved ${ROOT}/elsewhere/moved-prefix)
  file(MAKE_DIRECTORY ${ROOT}/elsewhere)
  file(RENAME ${prefix} ${moved})
  expect_german_names(${moved} "after the prefix was moved")
endif()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "install layout:\n${text}")
endif()

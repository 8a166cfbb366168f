# Installs the Qt 6 and the Qt 5.15 build into one prefix and checks that
# they sit side by side: each UI library on its own Qt, one core library and
# one nvunits (the Qt 6 one), translations both builds agree on byte for
# byte (they share the data folder), a consumer of each package that builds
# and runs, and a clear refusal when a host asks for the package of the
# other Qt.
#
# -DQT6_BUILD= -DQT5_BUILD= build trees  -DSOURCE_DIR= the source tree
# -DROOT= scratch folder
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ROOT})
set(prefix ${ROOT}/prefix)
set(problems)

foreach(build IN ITEMS ${QT6_BUILD} ${QT5_BUILD})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix}
    OUTPUT_QUIET RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "installing ${build} failed: ${rc}")
  endif()
endforeach()

# The install folders the Qt 6 build was configured with.
foreach(folder IN ITEMS LIBDIR BINDIR)
  file(STRINGS ${QT6_BUILD}/CMakeCache.txt line REGEX "^CMAKE_INSTALL_${folder}:")
  string(REGEX REPLACE "^[^=]*=" "" CMAKE_INSTALL_${folder} "${line}")
endforeach()
set(lib ${prefix}/${CMAKE_INSTALL_LIBDIR})

# What each installed binary is linked to, as the dynamic loader sees it.
function(needed file out)
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(rc)
    set(${out} "<unreadable>" PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]+\\]" entries "${dynamic}")
  set(names)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${entry}")
    list(APPEND names ${name})
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# file, libraries it must need, libraries it must not need
foreach(check IN ITEMS
    "libNvCoreUnitsUIQt6.so.1|libQt6Core.so.6,libNvCoreUnits.so.1|libQt5Core.so.5"
    "libNvCoreUnitsUI.so.1|libQt5Core.so.5,libNvCoreUnits.so.1|libQt6Core.so.6"
    "libNvCoreUnits.so.1||libQt5Core.so.5,libQt6Core.so.6")
  string(REPLACE "|" ";" parts "${check}")
  list(GET parts 0 file)
  list(GET parts 1 wanted)
  list(GET parts 2 unwanted)
  string(REPLACE "," ";" wanted "${wanted}")
  string(REPLACE "," ";" unwanted "${unwanted}")
  if(NOT EXISTS ${lib}/${file})
    list(APPEND problems "${CMAKE_INSTALL_LIBDIR}/${file} is not installed")
    continue()
  endif()
  needed(${lib}/${file} names)
  foreach(name IN LISTS wanted)
    if(NOT name IN_LIST names)
      list(APPEND problems "${file} does not need ${name} (needs: ${names})")
    endif()
  endforeach()
  foreach(name IN LISTS unwanted)
    if(name IN_LIST names)
      list(APPEND problems "${file} needs ${name}")
    endif()
  endforeach()
endforeach()

needed(${prefix}/${CMAKE_INSTALL_BINDIR}/nvunits names)
if(NOT "libNvCoreUnitsUIQt6.so.1" IN_LIST names)
  list(APPEND problems "the installed nvunits is not the Qt 6 one (needs: ${names})")
endif()

foreach(package IN ITEMS NvCoreUnits NvCoreUnitsUI NvCoreUnitsUIQt6)
  if(NOT EXISTS ${lib}/cmake/${package}/${package}Config.cmake)
    list(APPEND problems "no CMake package ${package}")
  endif()
endforeach()
foreach(module IN ITEMS nvcoreunits nvcoreunitsui nvcoreunitsui-qt6)
  if(NOT EXISTS ${lib}/pkgconfig/${module}.pc)
    list(APPEND problems "no pkg-config module ${module}")
  endif()
endforeach()

# Both builds install their translations to the same place; the second
# install must not change what the first one put there.
file(GLOB_RECURSE qm_files RELATIVE ${QT6_BUILD}/lib ${QT6_BUILD}/lib/*.qm)
if(NOT qm_files)
  list(APPEND problems "no translations in ${QT6_BUILD}/lib")
endif()
foreach(qm IN LISTS qm_files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${QT6_BUILD}/lib/${qm} ${QT5_BUILD}/lib/${qm}
    RESULT_VARIABLE rc)
  if(rc)
    list(APPEND problems "${qm} differs between the Qt 6 and the Qt 5 build")
  endif()
endforeach()

set(ENV{LC_ALL} "")
set(ENV{LANG} "en_US.UTF-8")
function(configure_build_run name source)
  set(binary ${ROOT}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${binary} -DCMAKE_PREFIX_PATH=${prefix} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${binary}
      OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  endif()
  if(NOT rc)
    execute_process(COMMAND ${binary}/consumer OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  endif()
  if(rc)
    set(problems ${problems} "${name}: ${rc}\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

foreach(major IN ITEMS 6 5)
  configure_build_run(consumer-qt${major} ${SOURCE_DIR}/tests/consumer -DNVUNITS_QT_MAJOR=${major})
  configure_build_run(translations-consumer-qt${major} ${SOURCE_DIR}/translations/consumer -DNVUNITS_QT_MAJOR=${major})
endforeach()

# host Qt major, package of the other Qt, the package the message must name
foreach(mismatch IN ITEMS "5|NvCoreUnitsUIQt6|NvCoreUnitsUI" "6|NvCoreUnitsUI|NvCoreUnitsUIQt6")
  string(REPLACE "|" ";" parts "${mismatch}")
  list(GET parts 0 host)
  list(GET parts 1 package)
  list(GET parts 2 advice)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package/mismatch -B ${ROOT}/mismatch-qt${host}
      -DCMAKE_PREFIX_PATH=${prefix} -DHOST_QT_MAJOR=${host} -DPACKAGE=${package}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(REGEX REPLACE "[ \n]+" " " err "${err}") # CMake wraps the message
  if(NOT rc)
    list(APPEND problems "a Qt ${host} host found ${package}")
  elseif(NOT err MATCHES "uses Qt ${host}: use find_package\\(${advice}\\) instead")
    list(APPEND problems "a Qt ${host} host asking for ${package} was not told to use ${advice}:\n${err}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "side by side:\n${text}")
endif()
message(STATUS "side by side: both builds installed in ${prefix}, a consumer of each builds and runs")

# Configures, builds and runs the embedding host of tests/embed.
# -DNVUNITS_SOURCE_DIR= -DBINARY_DIR= -DQT_MAJOR= -DEMBED=add_subdirectory|FetchContent
file(REMOVE_RECURSE ${BINARY_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${NVUNITS_SOURCE_DIR}/tests/embed -B ${BINARY_DIR}
    -DNVUNITS_SOURCE_DIR=${NVUNITS_SOURCE_DIR} -DHOST_QT_MAJOR=${QT_MAJOR} -DEMBED=${EMBED}
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "embedding host: configure failed: ${rc}")
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --parallel ${cores} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "embedding host: build failed: ${rc}")
endif()
execute_process(COMMAND ${BINARY_DIR}/consumer RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "embedding host: run failed: ${rc}")
endif()

# Runs as a host application does, with the real translations; the recorded
# readings are read from the source tree.
nv_run_as_host(${target} ${area})
target_compile_definitions(${target} PRIVATE NVUNITS_READINGS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/Readings/data")

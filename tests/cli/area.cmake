# The tool's resolver, compiled from its sources, run as a host runs it
# with the real translations.
nv_run_as_host(${target} ${area})
target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/nvunits/UnitResolver.cpp)
target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/nvunits)

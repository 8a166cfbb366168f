# The tests read the build's own translation files.
if(TARGET nvunits_translations)
  add_dependencies(${target} nvunits_translations)
endif()
target_compile_definitions(${target} PRIVATE NV_TEST_TRANSLATIONS_DIR="${NVUNITS_TRANSLATIONS_BUILD_DIR}")

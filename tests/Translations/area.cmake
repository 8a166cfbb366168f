# The checks read the build's compiled translations and their sources.
if(TARGET nvunits_translations)
  add_dependencies(${target} nvunits_translations)
endif()
string(REPLACE ";" "," nv_locales "${NVUNITS_LOCALES}")
target_compile_definitions(${target} PRIVATE
  NV_TEST_TRANSLATIONS_DIR="${NVUNITS_TRANSLATIONS_BUILD_DIR}"
  NV_TEST_TRANSLATION_SOURCES="${PROJECT_SOURCE_DIR}/translations"
  NV_TEST_LOCALES="${nv_locales}")

# Runs as a host application does, with the real translations, and reads
# the build's compiled translations to copy and change them.
nv_run_as_host(${target} ${area})
string(REPLACE ";" "," nv_locales "${NVUNITS_LOCALES}")
target_compile_definitions(${target} PRIVATE
  NV_TEST_TRANSLATIONS_DIR="${NVUNITS_TRANSLATIONS_BUILD_DIR}"
  NV_TEST_LOCALES="${nv_locales}")

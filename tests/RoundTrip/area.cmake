# Runs as a host application does, with the real translations.
nv_run_as_host(${target} ${area})
string(REPLACE ";" "," nv_locales "${NVUNITS_LOCALES}")
target_compile_definitions(${target} PRIVATE NV_TEST_LOCALES="${nv_locales}")

# Runs as a host application does, with the real translations; compares
# with the checked-in table of outputs beside it.
nv_run_as_host(${target} ${area})
string(REPLACE ";" "," nv_locales "${NVUNITS_LOCALES}")
target_compile_definitions(${target} PRIVATE NV_TEST_LOCALES="${nv_locales}"
  NV_SYMBOL_OUTPUTS_TABLE="${dir}/symbol-outputs.tsv")

# Reads the real translations, as an installed application does.
nv_run_beside_translations(${target} ${area})

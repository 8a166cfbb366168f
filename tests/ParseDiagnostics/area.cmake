# Runs as a host application does, with the real translations.
nv_run_as_host(${target} ${area})

# The number conventions table must be what the generator makes of CLDR
# today. python3-icu installs into the system's Python, which may not be the
# first python3 on the path.
find_program(NV_ICU_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
add_test(NAME locale.number_conventions_up_to_date
  COMMAND ${NV_ICU_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/gen-number-conventions.py --check)

# The global names and the name tables are worked out from the catalogue
# tables when the library is built; the generated files must be what the
# generator makes of the catalogue today.
add_test(NAME catalogue.index_up_to_date
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/gen-catalogue-index.py --check)

# The definitions test reads the table of unit definitions as the generator
# works it out: exact arithmetic, independent of the catalogue's constants.
include(${PROJECT_SOURCE_DIR}/src/CoreUnits/UnitDefinitions.cmake)
nv_unit_definitions_table(${target})

# docs/units.md is generated from the same table; it must be what the
# generator makes of the table and the catalogue today.
add_test(NAME docs.units_up_to_date
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/gen-unit-definitions.py --check)

# The tool prints, for every group, what the docs say.
if(TARGET nvunits)
  add_test(NAME docs.units_match_tool
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_tool_matches_docs.py
            --nvunits $<TARGET_FILE:nvunits> --docs ${PROJECT_SOURCE_DIR}/docs/units.md)
endif()

add_test(NAME docs.units_generator
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/test_gen_unit_definitions.py)

# Tests of the nvunits tool as a user runs it: the built binary, the
# command table and the README's examples.
if(TARGET nvunits)
  add_test(NAME cli.cases
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/run_cli_tests.py --nvunits $<TARGET_FILE:nvunits> cases)
  add_test(NAME cli.readme
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/run_cli_tests.py --nvunits $<TARGET_FILE:nvunits>
            --readme ${PROJECT_SOURCE_DIR}/README.md readme)
endif()

# nv_unit_definitions_table(target): gives target the rows of the definitions
# table (UnitDefinitionsTable.inc on its include path), as the generator works
# them out from UnitDefinitions.txt, rebuilt whenever the table, the generator
# or the catalogue changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(nv_unit_definitions_table target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-definitions)
  file(GLOB catalogue_sources ${PROJECT_SOURCE_DIR}/src/CoreUnits/*.inc)
  add_custom_command(OUTPUT ${dir}/UnitDefinitionsTable.inc
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/gen-unit-definitions.py
            --table ${dir}/UnitDefinitionsTable.inc
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/gen-unit-definitions.py ${PROJECT_SOURCE_DIR}/scripts/gen-translations.py
            ${PROJECT_SOURCE_DIR}/src/CoreUnits/UnitDefinitions.txt
            ${PROJECT_SOURCE_DIR}/translations/data/symbols-en-US.tsv ${catalogue_sources}
    VERBATIM)
  target_sources(${target} PRIVATE ${dir}/UnitDefinitionsTable.inc)
  target_include_directories(${target} PRIVATE ${dir})
endfunction()

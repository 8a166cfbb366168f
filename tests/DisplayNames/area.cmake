# The display-name tests run from a folder laid out as an installed
# application: the build's translations in locale subfolders beside the
# executable, so that the default translator search finds them. Small
# fixture translations, compiled here, cover the cases real files cannot.
set(nv_app_dir ${CMAKE_CURRENT_BINARY_DIR}/DisplayNames-app)
set(nv_fixture_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/DisplayNames-fixtures)
set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${nv_app_dir})

set(nv_outputs)
file(GLOB_RECURSE nv_fixture_sources RELATIVE ${CMAKE_CURRENT_LIST_DIR}/fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures/*.ts)
# Fixtures under applocale/<locale>/ land in the application's own locale
# folders, as a locale's files found by the default search.
foreach(relative IN LISTS nv_fixture_sources)
  string(REGEX REPLACE "\\.ts$" ".qm" qm_relative ${relative})
  set(qm_file ${nv_fixture_qm_dir}/${qm_relative})
  if(qm_relative MATCHES "^applocale/(.*)$")
    set(qm_file ${nv_app_dir}/${CMAKE_MATCH_1})
  endif()
  get_filename_component(qm_folder ${qm_file} DIRECTORY)
  add_custom_command(OUTPUT ${qm_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_folder}
    COMMAND ${QT}::lrelease -silent ${CMAKE_CURRENT_LIST_DIR}/fixtures/${relative} -qm ${qm_file}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fixtures/${relative} VERBATIM)
  list(APPEND nv_outputs ${qm_file})
endforeach()

foreach(locale IN LISTS NVUNITS_LOCALES)
  add_custom_command(OUTPUT ${nv_app_dir}/${locale}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${nv_app_dir}
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${NVUNITS_TRANSLATIONS_BUILD_DIR}/${locale} ${nv_app_dir}/${locale}
    VERBATIM)
  list(APPEND nv_outputs ${nv_app_dir}/${locale})
endforeach()

add_custom_target(${target}_fixtures DEPENDS ${nv_outputs})
add_dependencies(${target} ${target}_fixtures)
if(TARGET nvunits_translations)
  add_dependencies(${target} nvunits_translations)
endif()
target_compile_definitions(${target} PRIVATE
  NV_TEST_FIXTURE_DIR="${nv_fixture_qm_dir}"
  NV_TEST_TRANSLATIONS_DIR="${NVUNITS_TRANSLATIONS_BUILD_DIR}"
  NV_TEST_TRANSLATION_SOURCES="${PROJECT_SOURCE_DIR}/translations")

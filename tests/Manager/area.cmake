# The manager tests run from a folder of their own, laid out as an installed
# application with translation files beside it and in locale subfolders, next
# to a loadable module whose folder holds translations of its own, and with
# an installed data folder where the library looks last.
set(nv_app_dir ${CMAKE_CURRENT_BINARY_DIR}/Manager-app)
set(nv_module_dir ${CMAKE_CURRENT_BINARY_DIR}/Manager-module)
set(nv_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/Manager-qm)
set(nv_fixture_dir ${CMAKE_CURRENT_LIST_DIR}/fixtures)

set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${nv_app_dir})

add_library(NvTestModule SHARED ${CMAKE_CURRENT_LIST_DIR}/module/NvTestModule.cpp)
set_target_properties(NvTestModule PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${nv_module_dir})
# Named as a library built for the Qt in use is: libNvTestQtModuleQt6.so.
add_library(NvTestQtModule SHARED ${CMAKE_CURRENT_LIST_DIR}/module/NvTestModule.cpp)
set_target_properties(NvTestQtModule PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${nv_module_dir}
  OUTPUT_NAME NvTestQtModuleQt${QT_VERSION_MAJOR})

set(nv_fixture_outputs)
file(GLOB nv_fixture_sources ${nv_fixture_dir}/*.ts)
foreach(ts IN LISTS nv_fixture_sources)
  get_filename_component(name ${ts} NAME_WE)
  add_custom_command(OUTPUT ${nv_qm_dir}/${name}.qm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${nv_qm_dir}
    COMMAND ${QT}::lrelease -silent ${ts} -qm ${nv_qm_dir}/${name}.qm
    DEPENDS ${ts} VERBATIM)
  list(APPEND nv_fixture_outputs ${nv_qm_dir}/${name}.qm)
endforeach()

# destination (relative to a root) <- compiled fixture
function(nv_place_fixture root destination fixture)
  get_filename_component(folder ${root}/${destination} DIRECTORY)
  add_custom_command(OUTPUT ${root}/${destination}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${nv_qm_dir}/${fixture}.qm ${root}/${destination}
    DEPENDS ${nv_qm_dir}/${fixture}.qm VERBATIM)
  set(nv_fixture_outputs ${nv_fixture_outputs} ${root}/${destination} PARENT_SCOPE)
endfunction()

nv_place_fixture(${nv_app_dir} de-DE/NvUICore.qm core_de)
nv_place_fixture(${nv_app_dir} en-US/NvUICore.qm core_en)
nv_place_fixture(${nv_app_dir} Probe.qm where_app)
nv_place_fixture(${nv_app_dir} de-DE/Probe.qm where_locale)
nv_place_fixture(${nv_app_dir} de-DE/OnlyLocale.qm where_locale)
nv_place_fixture(${nv_app_dir} strings.data where_app)
nv_place_fixture(${nv_app_dir} targets/Real.qm where_link)
nv_place_fixture(${nv_module_dir} Shared.qm where_module)
nv_place_fixture(${nv_module_dir} de-DE/NvTestModule.qm where_module_locale)

# The installed data folder, as the test program (which holds the library's
# objects) finds it from its own folder. Probe and NvTestModule are found
# earlier in the search; Flat has no locale folder.
cmake_path(ABSOLUTE_PATH NVUNITS_TRANSLATIONS_FROM_LIBDIR BASE_DIRECTORY ${nv_app_dir} NORMALIZE
  OUTPUT_VARIABLE nv_data_dir)
nv_place_fixture(${nv_data_dir} de-DE/InstalledOnly.qm where_installed)
nv_place_fixture(${nv_data_dir} de-DE/Probe.qm where_installed)
nv_place_fixture(${nv_data_dir} de-DE/OnlyLocale.qm where_installed)
nv_place_fixture(${nv_data_dir} de-DE/NvTestModule.qm where_installed)
nv_place_fixture(${nv_data_dir} Flat.qm where_installed)

add_custom_command(OUTPUT ${nv_app_dir}/de-DE/Linked.qm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${nv_app_dir}/de-DE
  COMMAND ${CMAKE_COMMAND} -E create_symlink ../targets/Real.qm ${nv_app_dir}/de-DE/Linked.qm
  DEPENDS ${nv_app_dir}/targets/Real.qm VERBATIM)
list(APPEND nv_fixture_outputs ${nv_app_dir}/de-DE/Linked.qm)
# A locale folder that is itself a link to another locale's folder.
add_custom_command(OUTPUT ${nv_app_dir}/de-CH
  COMMAND ${CMAKE_COMMAND} -E create_symlink de-DE ${nv_app_dir}/de-CH
  DEPENDS ${nv_app_dir}/de-DE/NvUICore.qm VERBATIM)
list(APPEND nv_fixture_outputs ${nv_app_dir}/de-CH)

add_custom_target(${target}_fixtures DEPENDS ${nv_fixture_outputs})
add_dependencies(${target} ${target}_fixtures NvTestModule NvTestQtModule)
target_compile_definitions(${target} PRIVATE
  NV_TEST_APP_DIR="${nv_app_dir}"
  NV_TEST_QM_DIR="${nv_qm_dir}"
  NV_TEST_DATA_DIR="${nv_data_dir}"
  NV_TEST_MODULE_PATH="$<TARGET_FILE:NvTestModule>"
  NV_TEST_QT_MODULE_PATH="$<TARGET_FILE:NvTestQtModule>")

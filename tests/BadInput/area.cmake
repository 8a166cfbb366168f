# Runs from a folder laid out as an installed application: the build's
# translations in locale subfolders beside the executable, where the
# default translator search looks when no translator files path is set.
set(nv_app_dir ${CMAKE_CURRENT_BINARY_DIR}/${area}-app)
set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${nv_app_dir})
set(nv_outputs)
foreach(locale en-US de-DE fr-FR)
  add_custom_command(OUTPUT ${nv_app_dir}/${locale}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${nv_app_dir}
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${NVUNITS_TRANSLATIONS_BUILD_DIR}/${locale} ${nv_app_dir}/${locale}
    VERBATIM)
  list(APPEND nv_outputs ${nv_app_dir}/${locale})
endforeach()
add_custom_target(${target}_app DEPENDS ${nv_outputs})
add_dependencies(${target} ${target}_app)
if(TARGET nvunits_translations)
  add_dependencies(${target} nvunits_translations)
endif()

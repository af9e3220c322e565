# Lays out the runnable installation beside the executable: the data folders of install/ and the
# real tax tables. Copied at every build so an edited template reaches the folder.
set(KELVORA_INSTALL_SOURCE ${CMAKE_SOURCE_DIR}/install)
file(GLOB_RECURSE KELVORA_INSTALL_FILES CONFIGURE_DEPENDS ${KELVORA_INSTALL_SOURCE}/*)
set(KELVORA_INSTALL_STAMP ${CMAKE_BINARY_DIR}/installation.stamp)
add_custom_command(
  OUTPUT ${KELVORA_INSTALL_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory
          ${KELVORA_APPDIR}/bin ${KELVORA_APPDIR}/dados ${KELVORA_APPDIR}/dados_ini
          ${KELVORA_APPDIR}/conf ${KELVORA_APPDIR}/modelos ${KELVORA_APPDIR}/help
          ${KELVORA_APPDIR}/imagens ${KELVORA_APPDIR}/bkp ${KELVORA_APPDIR}/docs
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KELVORA_INSTALL_SOURCE} ${KELVORA_APPDIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KELVORA_INSTALL_STAMP}
  DEPENDS ${KELVORA_INSTALL_FILES}
  COMMENT "Laying out the installation folder ${KELVORA_APPDIR}")
add_custom_target(kelvora_installation ALL DEPENDS ${KELVORA_INSTALL_STAMP})

# The seed tables and the work-card pictures are part of a runnable installation too.
foreach(part kelvora_seed_tables kelvora_card_pictures kelvora_help_pictures)
  if(TARGET ${part})
    add_dependencies(kelvora_installation ${part})
  endif()
endforeach()

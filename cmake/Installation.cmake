# Lays out the runnable program folder beside the executable: the folders of install/ and the
# real tax tables. Copied at every build so an edited template reaches the folder. The user's
# tables and backups are not here: they live in the user's own folders (or, with a file named
# "portatil" beside bin/, inside the program folder).
set(KELVORA_INSTALL_SOURCE ${CMAKE_SOURCE_DIR}/install)
file(GLOB_RECURSE KELVORA_INSTALL_FILES CONFIGURE_DEPENDS ${KELVORA_INSTALL_SOURCE}/*)
set(KELVORA_INSTALL_STAMP ${CMAKE_BINARY_DIR}/installation.stamp)
add_custom_command(
  OUTPUT ${KELVORA_INSTALL_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory
          ${KELVORA_APPDIR}/bin ${KELVORA_APPDIR}/dados_ini
          ${KELVORA_APPDIR}/conf ${KELVORA_APPDIR}/modelos ${KELVORA_APPDIR}/help
          ${KELVORA_APPDIR}/imagens ${KELVORA_APPDIR}/docs
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KELVORA_INSTALL_SOURCE} ${KELVORA_APPDIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KELVORA_INSTALL_STAMP}
  DEPENDS ${KELVORA_INSTALL_FILES}
  COMMENT "Laying out the installation folder ${KELVORA_APPDIR}")
add_custom_target(kelvora_installation ALL DEPENDS ${KELVORA_INSTALL_STAMP})

# The default configuration (cmake/kelvora.ini), copied as each user's first configuration. Put in
# the build's program folder only when missing: a portable folder keeps the user's own there.
if(NOT EXISTS ${KELVORA_APPDIR}/bin/kelvora.ini)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/kelvora.ini ${KELVORA_APPDIR}/bin/kelvora.ini COPYONLY)
endif()

# The seed tables and the work-card pictures are part of a runnable installation too.
foreach(part kelvora_seed_tables kelvora_card_pictures kelvora_help_pictures)
  if(TARGET ${part})
    add_dependencies(kelvora_installation ${part})
  endif()
endforeach()

# `cmake --install`: the program folder goes to <prefix>/lib/kelvora (default prefix ~/.local),
# with <prefix>/bin/kelvora and <prefix>/bin/kelvora-calc to start it. Only the program's own
# files go there; reinstalling replaces them and never reaches the user's data.
set(KELVORA_INSTALLED_FOLDER lib/kelvora)
foreach(program kelvora kelvora-calc)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${KELVORA_INSTALLED_FOLDER}/bin)
  endif()
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/cmake/kelvora.ini DESTINATION ${KELVORA_INSTALLED_FOLDER}/bin)
install(DIRECTORY ${KELVORA_APPDIR}/dados_ini ${KELVORA_APPDIR}/conf ${KELVORA_APPDIR}/modelos
                  ${KELVORA_APPDIR}/help ${KELVORA_APPDIR}/imagens ${KELVORA_APPDIR}/docs
        DESTINATION ${KELVORA_INSTALLED_FOLDER}
        PATTERN Documento.html EXCLUDE)
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  foreach(program kelvora kelvora-calc)
    file(REMOVE \"\${bin}/\${program}\")
    file(CREATE_LINK \"../${KELVORA_INSTALLED_FOLDER}/bin/\${program}\" \"\${bin}/\${program}\" SYMBOLIC)
  endforeach()
")

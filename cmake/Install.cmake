# Installation: the programs with the engine library beside them (the front
# end loads it from its own directory), the manuals beside the program (the
# Help menu opens them from there), and the desktop entry, icon and file type
# so that double-clicking a .ox8d file opens the program. CPack makes a .deb.
include(GNUInstallDirs)

set(ORVEX_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/orvex)
install(TARGETS Orvex2017_DLL LIBRARY DESTINATION ${ORVEX_PROGRAM_DIR})
if(TARGET orvex)
  install(TARGETS orvex RUNTIME DESTINATION ${ORVEX_PROGRAM_DIR})
  install(TARGETS orvex_draw LIBRARY DESTINATION ${ORVEX_PROGRAM_DIR})
endif()
if(TARGET winorvex2017)
  install(TARGETS winorvex2017 RUNTIME DESTINATION ${ORVEX_PROGRAM_DIR})
endif()
if(TARGET orvex_manuals)
  install(FILES "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Orvex 2017 Users Manual.pdf"
                "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/OrvexTechnicalManual.pdf"
          DESTINATION ${ORVEX_PROGRAM_DIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvex/examples
        FILES_MATCHING PATTERN "*.ox8d")

# The commands on PATH are links into the program's directory, so that each
# still finds the engine library beside its real path.
foreach(program orvex winorvex2017)
  if(TARGET ${program})
    install(CODE "
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
      file(CREATE_LINK \"../${ORVEX_PROGRAM_DIR}/${program}\"
           \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" SYMBOLIC)")
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvex-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME orvex.xml)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvex)
set(CPACK_PACKAGE_VENDOR "Varmek")
set(CPACK_PACKAGE_CONTACT "Varmek <support@varmek.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Axial design of a single drilled shaft in layered soil and rock")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries' own dependencies do not name: the window system plugin
# and the opener of reports, manuals and workbooks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

# The desktop program as a citizen of a Linux desktop: its menu entry, its icon in the hicolor
# theme, the file type of the slab projects (so that a double click on "*.Orvalis" opens them in
# orvalis-designer) and the AppStream description that software centres show. The sources sit in
# apps/orvalis-designer/desktop/, named by the program's application id.
#
#   share/applications/pt.orvalis.Designer.desktop
#   share/icons/hicolor/scalable/apps/pt.orvalis.Designer.svg
#   share/mime/packages/pt.orvalis.Designer.xml
#   share/metainfo/pt.orvalis.Designer.metainfo.xml

set(ORVALIS_ID_APLICACAO pt.orvalis.Designer)
set(ORVALIS_DESKTOP_FONTES ${PROJECT_SOURCE_DIR}/apps/orvalis-designer/desktop)
set(ORVALIS_METAINFO ${CMAKE_BINARY_DIR}/desktop/${ORVALIS_ID_APLICACAO}.metainfo.xml)
# The release entry carries the project's version.
configure_file(${ORVALIS_DESKTOP_FONTES}/${ORVALIS_ID_APLICACAO}.metainfo.xml.in ${ORVALIS_METAINFO} @ONLY)

install(FILES ${ORVALIS_DESKTOP_FONTES}/${ORVALIS_ID_APLICACAO}.desktop DESTINATION share/applications)
install(FILES ${ORVALIS_DESKTOP_FONTES}/${ORVALIS_ID_APLICACAO}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${ORVALIS_DESKTOP_FONTES}/${ORVALIS_ID_APLICACAO}.xml DESTINATION share/mime/packages)
install(FILES ${ORVALIS_METAINFO} DESTINATION share/metainfo)

if(ORVALIS_TESTS)
  # Each check is skipped (status 77) where its tool is not installed.
  set(_verificar ${ORVALIS_DESKTOP_FONTES}/verificar.sh)
  add_test(NAME desktop_entrada_valida
    COMMAND bash ${_verificar} entrada ${ORVALIS_DESKTOP_FONTES}/${ORVALIS_ID_APLICACAO}.desktop)
  add_test(NAME desktop_metainfo_valida COMMAND bash ${_verificar} metainfo ${ORVALIS_METAINFO})
  add_test(NAME desktop_tipo_mime_valido
    COMMAND bash ${_verificar} mime ${ORVALIS_DESKTOP_FONTES}/${ORVALIS_ID_APLICACAO}.xml)
  add_test(NAME desktop_icone_valido COMMAND bash ${_verificar} icone ${ORVALIS_DESKTOP_FONTES}/${ORVALIS_ID_APLICACAO}.svg)
  # The whole program installed into a temporary prefix and run from there.
  add_test(NAME desktop_instalacao
    COMMAND bash ${_verificar} instalacao ${CMAKE_BINARY_DIR} ${ORVALIS_ID_APLICACAO})
  # The Debian package, made and checked by lintian.
  add_test(NAME pacote_debian_lintian COMMAND bash ${_verificar} pacote ${CMAKE_BINARY_DIR})
  set_tests_properties(desktop_entrada_valida desktop_metainfo_valida desktop_tipo_mime_valido
    desktop_icone_valido desktop_instalacao pacote_debian_lintian PROPERTIES SKIP_RETURN_CODE 77)
endif()

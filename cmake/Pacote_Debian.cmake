# The Debian package of the programs: "cpack -G DEB" in the build folder gives
# orvalis-designer_<version>_<arch>.deb, installing under /usr what "cmake --install" lays out
# (the two programs, the data tree in share/orvalis, the desktop entry, icon, file type and
# AppStream description). Its dependencies are Debian's own Qt 6 packages: computed from the
# programs by dpkg-shlibdeps when it is there (package dpkg-dev), otherwise named here (the Qt
# libraries the programs are linked with; Qt Charts is not among them).

set(CPACK_PACKAGE_NAME orvalis-designer)
set(CPACK_PACKAGE_VENDOR "Orvalis")
# Debian's Maintainer field takes "name <address>" with no comma in the name.
set(CPACK_PACKAGE_CONTACT "Apoio técnico Orvalis <apoio.tecnico@orvalis.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "composite floor slab design / dimensionamento de lajes mistas")
# Debian's long description, after the summary line CPack puts first: one paragraph per language.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Orvalis Designer designs composite floor slabs: a profiled steel deck that is
permanent formwork and reinforcement for a concrete topping, over one or two
spans. It checks every slab type of the deck maker's catalogue for strength,
longitudinal shear, deflection and vibration comfort, lists the types that
pass and prints the design. The program and its reports are in Portuguese;
the orvalis command line gives the same engine for batch work.
.
O Orvalis Designer dimensiona lajes mistas com chapa colaborante, de um ou
dois tramos: verifica todos os tipos de laje do catálogo do fabricante quanto
à resistência, ao corte longitudinal, à deformação e ao conforto às
vibrações, lista os que passam e imprime o dimensionamento. O programa
orvalis dá o mesmo cálculo na linha de comandos.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvalis.example/")
# The programs are built with debugging information; the package carries them without it.
set(CPACK_STRIP_FILES ON)

find_program(ORVALIS_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORVALIS_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6network6 (>= 6.4), libstdc++6 (>= 12), libgcc-s1, libc6 (>= 2.36)")
endif()
# Qt's own dialogs in Portuguese; xdg-open for the help documents, the web page and the mail.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")

# What Debian asks of every package: the copyright file (machine-readable form), the changelog
# (the version is native, so "changelog.gz"), compressed at the highest level without a time stamp,
# and a manual page per program, made from the program's own help at build time.
set(ORVALIS_DEBIAN ${CMAKE_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${ORVALIS_DEBIAN}/changelog @ONLY)
add_custom_command(
  OUTPUT ${ORVALIS_DEBIAN}/changelog.gz
  COMMAND gzip -9nf -k ${ORVALIS_DEBIAN}/changelog
  DEPENDS ${ORVALIS_DEBIAN}/changelog
  COMMENT "Pacote: changelog.gz"
  VERBATIM)
set(_paginas_manual)
foreach(programa orvalis orvalis-designer)
  set(pagina ${ORVALIS_DEBIAN}/man/${programa}.1)
  add_custom_command(
    OUTPUT ${pagina}.gz
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/pagina_manual.sh ${programa} $<TARGET_FILE:${programa}>
            ${PROJECT_VERSION} ${pagina}
    COMMAND gzip -9nf ${pagina}
    DEPENDS ${programa} ${PROJECT_SOURCE_DIR}/tools/pagina_manual.sh
    COMMENT "Pacote: página de manual de ${programa}"
    VERBATIM)
  list(APPEND _paginas_manual ${pagina}.gz)
endforeach()
file(MAKE_DIRECTORY ${ORVALIS_DEBIAN}/man)
add_custom_target(documentos_pacote ALL DEPENDS ${ORVALIS_DEBIAN}/changelog.gz ${_paginas_manual})
install(FILES ${_paginas_manual} DESTINATION share/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${ORVALIS_DEBIAN}/changelog.gz
  DESTINATION share/doc/orvalis-designer)

set(CPACK_GENERATOR DEB)
include(CPack)

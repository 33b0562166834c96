# The Debian package of the programs: "cpack -G DEB" in the build folder gives
# orvalis-designer_<version>_<arch>.deb, installing under /usr what "cmake --install" lays out
# (the two programs, the data tree in share/orvalis, the desktop entry, icon, file type and
# AppStream description). Its dependencies are Debian's own Qt 6 packages: computed from the
# programs by dpkg-shlibdeps when it is there (package dpkg-dev), otherwise named here (the Qt
# libraries the programs are linked with; Qt Charts is not among them).

set(CPACK_PACKAGE_NAME orvalis-designer)
set(CPACK_PACKAGE_VENDOR "Orvalis")
set(CPACK_PACKAGE_CONTACT "Orvalis, apoio técnico <apoio.tecnico@orvalis.example>")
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

set(CPACK_GENERATOR DEB)
include(CPack)

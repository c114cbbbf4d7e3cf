# The Debian package, built by `cpack` from the install rules (see
# scripts/package.sh). Its library dependencies come from dpkg-shlibdeps;
# listed here is only what the program loads without linking to it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lambrika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "supersonic flow past a wedge, solved on the shock polar")
# The summary above becomes the first line of the Description field.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A teaching program about supersonic flow past a wedge, for students and
teachers of gas dynamics. You set the wedge half-angle and the free-stream
speed; the program solves the problem graphically in the plane of the
velocity components: it draws the shock polar and the wedge ray, finds where
they meet and draws the oblique shock, and shows the Mach number, the
limiting wedge angle and the jump ratios across the shock. A wedge too steep
for an attached shock gets a detached bow shock. A second window animates
particles turned by the shock. The program's texts are in Russian.

Parameters are kept in .lmb files, which open the program from a file
manager. The command-line solver lambrika-solve prints the same solution
as JSON.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lambrika developers <lambrika@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows and the diagram name DejaVu Sans and Liberation Serif (Times
# New Roman falls back to it); Qt's own dialog texts are translated from
# qtbase_ru.qm. The xcb and offscreen platform plugins come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The Debian package: `cpack -G DEB` in a tree configured with the prefix /usr
# (scripts/package-linux does both) gives quillet_<version>_amd64.deb.

set(QUILLET_PACKAGE_MAINTAINER "Quillet developers <quillet@example.org>" CACHE STRING
  "Maintainer field of the Debian package and its changelog")

# Debian wants a copyright file and a changelog in the documentation folder,
# the changelog compressed reproducibly.
configure_file(changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  COMMAND ${QUILLET_GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
  VERBATIM)
add_custom_target(quillet-changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillet developers")
set(CPACK_PACKAGE_CONTACT ${QUILLET_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "texture pack editor for NFSU, NFSU2 and NFSMW")
set(CPACK_PACKAGE_DESCRIPTION [=[
Quillet opens the texture packs (.bin files) of NFSU, NFSU2 and NFSMW for PC
and Xbox, lists their textures, exports them as DDS, PNG or BMP files, takes
edited pictures and DDS files back in, fixes palettes, previews textures and
writes the pack again, compressing what changed.
.
This package holds the desktop programs quillet and quillet_lite (without the
preview), the command-line tool quillet-cli for batch work, and the codec
library that they load.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLET_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_PREFIX}/${QUILLET_PRIVATE_LIBDIR})
# Qt loads its window-system plugin at run time; dpkg-shlibdeps cannot see that.
if(TARGET quillet)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
  # Qt's own translations of its dialogs and buttons, in the language the
  # window speaks.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

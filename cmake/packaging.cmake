# What `cmake --install` puts in place besides the executable, and the Debian package CPack
# makes of it. The help pages need nothing here: they are built into the executable.

include(GNUInstallDirs)

# ORVANT_APP_ID is set beside the windows library, which names its windows with it.
set(ORVANT_DATA ${PROJECT_SOURCE_DIR}/data)

# The version is written in several files that cannot take it from here; a release that
# forgets one of them stops here instead of shipping two versions.
file(READ ${ORVANT_DATA}/${ORVANT_APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
set(metainfo_version ${CMAKE_MATCH_1})
file(STRINGS ${ORVANT_DATA}/orvant.1 manual_title REGEX "^\\.TH " LIMIT_COUNT 1)
string(REGEX MATCH "\"ORVANT ([^\"]*)\"" _ "${manual_title}")
set(manual_version ${CMAKE_MATCH_1})
file(STRINGS ${ORVANT_DATA}/debian/changelog changelog_title LIMIT_COUNT 1)
string(REGEX MATCH "^orvant \\(([^)]*)\\)" _ "${changelog_title}")
set(changelog_version ${CMAKE_MATCH_1})
foreach(found IN ITEMS "${metainfo_version}:${ORVANT_APP_ID}.metainfo.xml"
                       "${manual_version}:orvant.1" "${changelog_version}:debian/changelog")
  string(REPLACE ":" ";" found "${found}")
  list(GET found 0 version)
  list(GET found 1 name)
  if(NOT version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "data/${name} says version \"${version}\", the project ${PROJECT_VERSION}")
  endif()
endforeach()

# Debian wants the manual page and the changelog compressed, without a time stamp inside.
find_program(ORVANT_GZIP gzip REQUIRED)
set(compressed)
foreach(source IN ITEMS orvant.1 debian/changelog)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/data/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${ORVANT_DATA}/${source} ${copy}
    COMMAND ${ORVANT_GZIP} -9nf ${copy}
    DEPENDS ${ORVANT_DATA}/${source}
    VERBATIM)
  list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(orvant_compressed_docs ALL DEPENDS ${compressed})

install(FILES ${ORVANT_DATA}/${ORVANT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVANT_DATA}/${ORVANT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORVANT_DATA}/icons/${ORVANT_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${ORVANT_DATA}/icons/${size}x${size}/${ORVANT_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/orvant.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/changelog.gz ${ORVANT_DATA}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The shipped chime and alarm sounds (made by scripts/make-sounds.py); the program looks for
# them in ../share/orvant/sounds from its own folder.
install(DIRECTORY ${ORVANT_DATA}/sounds/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvant/sounds
        FILES_MATCHING PATTERN "*.wav")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ORVANT developers")
# No mailbox exists for the project: .invalid never resolves, so no mail reaches a stranger.
set(CPACK_PACKAGE_CONTACT "ORVANT developers <maintainers@orvant.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "world clock with alarms")
set(CPACK_PACKAGE_DESCRIPTION
    "ORVANT shows the date and time of twelve locations at once, each with its own\n"
    "offsets to GMT and its summer-time rule, and sounds alarms set on any\n"
    "location's clock.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories made by the install follow the umask otherwise; Debian wants 0755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack appends what dpkg-shlibdeps finds in the executable to these, which it loads at run time,
# where dpkg-shlibdeps does not look: Qt its window-system plugins, ORVANT its sound libraries
# with the first sound (the versions are the oldest with every function it uses).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libsndfile1 (>= 1.0.20), libasound2 (>= 1.0.16)")
# The buttons of the message boxes and Qt's other texts in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

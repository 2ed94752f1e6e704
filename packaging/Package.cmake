# The Debian package (scripts/package): what `cmake --install` puts in place, under /usr, as one
# vesperholm_<version>_<arch>.deb built by CPack, its dependencies found by dpkg-shlibdeps from the
# libraries the programs link. Besides the programs, their libraries and what ships: the man
# pages, the AppStream metainfo, the copyright and the changelog.

# Who the package says it is; the metainfo's id and homepage are the project's to keep.
set(VESPERHOLM_APP_ID org.vesperholm.Vesperholm)
set(VESPERHOLM_HOMEPAGE https://vesperholm.org/)
set(VESPERHOLM_MAINTAINER "The Vesperholm team <team@vesperholm.org>")
set(VESPERHOLM_RELEASE_DATE 2027-01-03)
set(VESPERHOLM_CHANGELOG_DATE "Sun, 03 Jan 2027 12:00:00 +0000")

set(staged ${CMAKE_BINARY_DIR}/packaging)
set(gzipped)
# Man pages and the changelog are installed compressed, as Debian's policy asks (-n: no time
# stamp, so the same sources give the same bytes).
foreach(page vesperholm.6 vesperholm-terminal.6 vesperholm-story.1 changelog)
    if(page STREQUAL changelog)
        configure_file(packaging/changelog ${staged}/${page} @ONLY)
    else()
        configure_file(docs/man/${page} ${staged}/${page} @ONLY)
    endif()
    add_custom_command(OUTPUT ${staged}/${page}.gz
        COMMAND gzip -9 -n -k -f ${staged}/${page}
        DEPENDS ${staged}/${page}
        COMMENT "Compressing ${page}")
    list(APPEND gzipped ${staged}/${page}.gz)
endforeach()
add_custom_target(vesperholm_package_files ALL DEPENDS ${gzipped})
configure_file(packaging/metainfo.xml.in ${staged}/${VESPERHOLM_APP_ID}.metainfo.xml @ONLY)

install(FILES ${staged}/vesperholm.6.gz ${staged}/vesperholm-terminal.6.gz DESTINATION share/man/man6)
install(FILES ${staged}/vesperholm-story.1.gz DESTINATION share/man/man1)
install(FILES ${staged}/${VESPERHOLM_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/copyright ${staged}/changelog.gz DESTINATION share/doc/vesperholm)
foreach(size 16 24 32 48 64 128)
    install(FILES resources/desktop/icons/${size}x${size}/vesperholm.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesperholm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VESPERHOLM_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "story told as a real-time chat with a stranger on an island")
# CPack puts the summary above it and indents every line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Robert writes to you from an abandoned sanatorium on an island. His lines
arrive one by one, as he types them, and you answer by choosing what to say.
He goes away for minutes or hours, hands over photographs, notebook pages and
tape recordings, and the story has nineteen endings.

The game plays in a window (vesperholm) or in a terminal
(vesperholm-terminal), in English or Russian. vesperholm-story, the story
author's tool, checks, fixes, walks and translates a story of one's own,
written as a Freeplane mind map.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VESPERHOLM_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's own libraries, found where the build made them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
# What the programs load at run time rather than link: Qt's QML modules and platform plugins, the
# GStreamer elements that play the music and the intro film.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, qml6-module-qt5compat-graphicaleffects, qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-libav")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "freeplane, graphviz")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

# What `cmake --install` puts in place, and the Debian package CPack makes of it.

install(TARGETS graphe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Strip leaves the compiler's .comment section, which a package has no use for.
find_program(GRAPHE_OBJCOPY NAMES objcopy REQUIRED)
install(CODE "execute_process(COMMAND ${GRAPHE_OBJCOPY} --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/graphe\" COMMAND_ERROR_IS_FATAL ANY)")

# The manual page and the changelog, compressed as Debian installs them
# (-n: no time stamp, the same bytes from every build).
find_program(GRAPHE_GZIP gzip REQUIRED)
file(STRINGS packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^graphe \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog must start with an entry for ${PROJECT_VERSION}: ${changelog_head}")
endif()
configure_file(packaging/graphe.1 graphe.1 @ONLY)
configure_file(packaging/changelog changelog COPYONLY)
foreach(doc graphe.1 changelog)
  execute_process(COMMAND ${GRAPHE_GZIP} -9n -c ${CMAKE_CURRENT_BINARY_DIR}/${doc}
                  OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${doc}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/graphe.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/${GRAPHE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${GRAPHE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME graphe)
install(FILES LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME graphe)
set(CPACK_PACKAGE_VENDOR "Les développeurs de Graphe")
set(CPACK_PACKAGE_CONTACT "Les développeurs de Graphe <graphe@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "saisir et étudier des graphes orientés")
# Wrapped as Debian wants its long descriptions: lines of at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Graphe est un outil d'enseignement pour les exercices de recherche"
  "opérationnelle sur les graphes orientés. On donne le nombre de sommets"
  "(jusqu'à 99), on saisit les arcs par listes de suivants ou par matrice"
  "d'adjacence, puis la valeur de chaque arc."
  "La fenêtre d'analyse dit si le graphe est symétrique, antisymétrique,"
  "fortement connexe ou complet, si une suite de sommets est un chemin"
  "hamiltonien ou eulérien, et donne les circuits, les niveaux des sommets"
  "et les chemins de plus grande valeur.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries from the binary itself; the fonts the captions are measured
# with and Qt's French texts are read at run time, so dpkg-shlibdeps cannot
# see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)

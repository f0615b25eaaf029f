# What `cmake --install` puts in place, and the Debian package CPack makes of it.

install(TARGETS graphe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${GRAPHE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${GRAPHE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME graphe)
set(CPACK_PACKAGE_VENDOR "Les développeurs de Graphe")
set(CPACK_PACKAGE_CONTACT "Les développeurs de Graphe")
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

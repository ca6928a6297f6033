# Installation: the program with its lesson files and help in one folder,
# P/lib/tastovka, because it reads them from beside its own executable; a
# link P/bin/tastovka for the command line; the desktop entry, icon and
# AppStream metainfo where desktops look for them.
set(TASTOVKA_INSTALL_DIR lib/tastovka)

install(TARGETS tastovka RUNTIME DESTINATION ${TASTOVKA_INSTALL_DIR})
install(FILES ${DATA_FILES} DESTINATION ${TASTOVKA_INSTALL_DIR})
# Tells the program it is installed: its settings go to the user's
# configuration folder, whoever may write the prefix.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/installed-layout DESTINATION ${TASTOVKA_INSTALL_DIR})

# A relative link, so that the installed tree can be moved or packaged.
install(CODE [[
  set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${bin}")
  message(STATUS "Installing: ${bin}/tastovka")
  file(CREATE_LINK ../lib/tastovka/tastovka "${bin}/tastovka" SYMBOLIC)
]])

# The class journal's admin command with its schema, for a school's server;
# it finds trida.sql beside itself.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/tastovka-trida DESTINATION ${TASTOVKA_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/trida.sql DESTINATION ${TASTOVKA_INSTALL_DIR})
install(CODE [[
  set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  message(STATUS "Installing: ${bin}/tastovka-trida")
  file(CREATE_LINK ../lib/tastovka/tastovka-trida "${bin}/tastovka-trida" SYMBOLIC)
]])

set(TASTOVKA_ID cz.tastovka.Tastovka)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TASTOVKA_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TASTOVKA_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TASTOVKA_ID}.metainfo.xml DESTINATION share/metainfo)

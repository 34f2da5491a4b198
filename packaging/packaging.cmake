# Installing as a desktop program: the executable, its desktop entry, its icon in the hicolor theme and
# its AppStream metainfo, under GNU install folders; `cpack -G DEB` in the build tree packs the same
# tree as a Debian package whose dependencies dpkg-shlibdeps works out from the executable.

include(GNUInstallDirs)

set(APP_ID "org.contasreceber.ContasReceber")
set(APP_HOMEPAGE "https://contasreceber.example" CACHE STRING
    "Where the program's pages are published; the metainfo's screenshot lies under <homepage>/screenshots")

set(_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
configure_file(${_packaging_dir}/contasreceber.desktop.in ${CMAKE_BINARY_DIR}/packaging/${APP_ID}.desktop @ONLY)
configure_file(${_packaging_dir}/contasreceber.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${APP_ID}.metainfo.xml @ONLY)

install(TARGETS ContasReceber RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/src/app/icon/mainicon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${APP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/src/app/icon/mainicon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${APP_ID}.png)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The installed tree, checked as a desktop and a software centre would read it.
add_test(NAME install_tree COMMAND bash ${_packaging_dir}/checkinstall.sh ${CMAKE_BINARY_DIR} ${APP_ID})

set(CPACK_PACKAGE_NAME contasreceber)
set(CPACK_PACKAGE_VENDOR "Contas a Receber")
set(CPACK_PACKAGE_CONTACT "Contas a Receber <contasreceber@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Duplicatas a receber: consulta, cadastro e análise gráfica")
set(CPACK_PACKAGE_DESCRIPTION "A janela de contas a receber: consulta de duplicatas com filtros, grade de resultados e totais; cadastro da duplicata; análise gráfica por período.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${APP_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The application icon the program holds, embedded. tools/icongen makes it, with the SVG that is
# installed for the desktop: build/tools/icongen appicon src/app/icon
qt_add_resources(contas_core "app_icon" PREFIX "/app" BASE ${CMAKE_CURRENT_LIST_DIR}
                 FILES ${CMAKE_CURRENT_LIST_DIR}/icon/mainicon.png)

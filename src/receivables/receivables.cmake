# The pictures some of the window's buttons carry of their own, embedded under :/receivables/glyphs.
# tools/icongen makes them: build/tools/icongen glyphs src/receivables/glyphs
file(GLOB RECEIVABLES_GLYPHS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/glyphs/*.bmp)
qt_add_resources(contas_core "receivables_glyphs" PREFIX "/receivables" BASE ${CMAKE_CURRENT_LIST_DIR} FILES ${RECEIVABLES_GLYPHS})

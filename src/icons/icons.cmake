# The icon module's stored pictures, embedded with its definition. tools/icongen makes them.
file(GLOB ICON_PICTURES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/ilglyph/*.png ${CMAKE_CURRENT_LIST_DIR}/ilglyph/*.bmp ${CMAKE_CURRENT_LIST_DIR}/ilglyph/*.ico)
if(ICON_PICTURES)
  qt_add_resources(contas_core "icons" PREFIX "/icons" BASE ${CMAKE_CURRENT_LIST_DIR} FILES ${ICON_PICTURES})
endif()

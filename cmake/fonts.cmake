# Stand-ins for the window's Windows faces, embedded so that a control asked for "Tahoma" draws Tahoma on
# any machine without the program opening a font file at run time. Bold Tahoma is left to the font engine's
# emboldening of the regular face: the bold stand-in of the same package draws its strokes hardly heavier
# than the regular ones at the window's sizes, so a bold caption would not read as bold.
set(_font_sources
  /usr/share/wine/fonts/tahoma.ttf
  /usr/share/wine/fonts/ms_sans_serif.ttf
  /usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf)
set(_font_files)
foreach(_font IN LISTS _font_sources)
  if(NOT EXISTS ${_font})
    message(FATAL_ERROR "Font ${_font} is missing: run scripts/setup")
  endif()
  get_filename_component(_name ${_font} NAME)
  set_source_files_properties(${_font} PROPERTIES QT_RESOURCE_ALIAS ${_name})
  list(APPEND _font_files ${_font})
endforeach()
qt_add_resources(app "fonts" PREFIX "/fonts" FILES ${_font_files})

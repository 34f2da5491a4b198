# The skin engine's build: the skin file formats as a small library the packer shares, the packer
# that turns each internal skin's sources into a packed archive, the archives embedded as
# resources, the screenshot tool, and (with BUILD_FUZZERS, under clang) the archive and settings
# fuzzers.

set(_skin_dir ${CMAKE_CURRENT_SOURCE_DIR}/src/skin)

# Reading and writing skin files needs no widgets: the packer links this alone.
set(_skin_file_sources
  ${_skin_dir}/archive.cpp
  ${_skin_dir}/sectionstyle.cpp
  ${_skin_dir}/skinoptions.cpp
  ${_skin_dir}/skin.cpp
  ${_skin_dir}/skinlog.cpp)
add_library(skinfiles STATIC ${_skin_file_sources})
target_include_directories(skinfiles PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(skinfiles PUBLIC Qt6::Gui ZLIB::ZLIB)
get_target_property(_core_sources contas_core SOURCES)
list(REMOVE_ITEM _core_sources ${_skin_file_sources})
set_property(TARGET contas_core PROPERTY SOURCES ${_core_sources})
target_link_libraries(contas_core PUBLIC skinfiles)

add_executable(skinpacker tools/skinpacker/main.cpp)
target_link_libraries(skinpacker PRIVATE skinfiles)

# The internal skins: source folder under skins/ and the file name each was taken from.
set(_internal_skins
  "notessport|Notes Sport.asz"
  "animepink|Anime Pink.asz"
  "fluentwhite|Fluent White.asz"
  "web2|WEB2.asz"
  "windows10|Windows 10.asz"
  "noteswood|Notes Wood.asz"
  "notesplastic|Notes Plastic.asz"
  "opus|Opus.asz"
  "blueshadows|Blue Shadows.asz"
  "steam|Steam.asz"
  "acryl|Acryl.asz")
set(_packed_skins)
foreach(_skin IN LISTS _internal_skins)
  string(REPLACE "|" ";" _parts "${_skin}")
  list(GET _parts 0 _folder)
  list(GET _parts 1 _file_name)
  file(GLOB _skin_files CONFIGURE_DEPENDS ${_skin_dir}/skins/${_folder}/*)
  set(_packed ${CMAKE_CURRENT_BINARY_DIR}/skins/${_folder}.asz)
  add_custom_command(OUTPUT ${_packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/skins
    COMMAND skinpacker ${_skin_dir}/skins/${_folder} ${_packed}
    DEPENDS skinpacker ${_skin_files}
    COMMENT "Packing skin ${_file_name}"
    VERBATIM)
  set_source_files_properties(${_packed} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS "${_file_name}")
  list(APPEND _packed_skins ${_packed})
endforeach()
qt_add_resources(contas_core "skins" PREFIX "/skins" FILES ${_packed_skins} OUTPUT_TARGETS _skin_resource_targets)
# One target owns the packing and the resources wait for it, so generators that attach the packing
# rule to every consumer (Makefiles) still pack each skin once.
add_custom_target(packed_skins DEPENDS ${_packed_skins})
foreach(_consumer IN ITEMS contas_core LISTS _skin_resource_targets)
  add_dependencies(${_consumer} packed_skins)
endforeach()

add_executable(skinshots tools/skinshots/main.cpp)
target_link_libraries(skinshots PRIVATE tool_support)

if(BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BUILD_FUZZERS needs clang: configure with CXX=clang++ (scripts/setup with WITH_FUZZER=1 installs it)")
  endif()
  add_executable(fuzz_skinarchive tests/fuzz/fuzz_skinarchive.cpp ${_skin_dir}/archive.cpp)
  target_include_directories(fuzz_skinarchive PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_compile_options(fuzz_skinarchive PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_skinarchive PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_skinarchive PRIVATE Qt6::Core ZLIB::ZLIB)
  # Seed corpus: the program's own packed skins.
  add_custom_target(fuzz_skinarchive_corpus
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fuzz/corpus
    COMMAND ${CMAKE_COMMAND} -E copy ${_packed_skins} ${CMAKE_CURRENT_BINARY_DIR}/fuzz/corpus
    DEPENDS ${_packed_skins})
  add_dependencies(fuzz_skinarchive fuzz_skinarchive_corpus)

  # The settings text, through loading a whole skin; seeds: the internal skins' own settings.
  add_executable(fuzz_skinoptions tests/fuzz/fuzz_skinoptions.cpp ${_skin_file_sources})
  target_include_directories(fuzz_skinoptions PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_compile_options(fuzz_skinoptions PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_skinoptions PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_skinoptions PRIVATE Qt6::Gui ZLIB::ZLIB)
  set(_options_seeds)
  foreach(_skin IN LISTS _internal_skins)
    string(REPLACE "|" ";" _parts "${_skin}")
    list(GET _parts 0 _folder)
    list(APPEND _options_seeds COMMAND ${CMAKE_COMMAND} -E copy ${_skin_dir}/skins/${_folder}/Options.dat
         ${CMAKE_CURRENT_BINARY_DIR}/fuzz/options_corpus/${_folder}.dat)
  endforeach()
  add_custom_target(fuzz_skinoptions_corpus
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fuzz/options_corpus
    ${_options_seeds})
  add_dependencies(fuzz_skinoptions fuzz_skinoptions_corpus)
endif()

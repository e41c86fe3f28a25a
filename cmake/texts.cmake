# The text catalogues of po/ compiled into a library: tools/po_compile.cpp,
# built for the build machine, turns po/LINGUAS and every po/LANG.po into
# the header of text ids (console/text_ids.h) and the table of texts, which
# the library given is built with.  Nothing is installed: the program carries
# its texts.
function(teklor_texts_catalogue library source_dir)
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/texts_generated)
  file(MAKE_DIRECTORY ${gen}/console)
  add_executable(po_compile ${source_dir}/tools/po_compile.cpp
                            ${source_dir}/src/console/codepage.cpp)
  target_include_directories(po_compile PRIVATE ${source_dir}/src)
  file(STRINGS ${source_dir}/po/LINGUAS lines REGEX "^[a-z]")
  set(pos "")
  foreach(line ${lines})
    string(REGEX REPLACE "[ \t]+" ";" langs "${line}")
    foreach(lang ${langs})
      list(APPEND pos ${source_dir}/po/${lang}.po)
    endforeach()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source_dir}/po/LINGUAS)
  add_custom_command(
    OUTPUT ${gen}/console/text_ids.h ${gen}/catalogue.cpp
    COMMAND po_compile ${source_dir}/po ${gen}
    DEPENDS po_compile ${source_dir}/po/LINGUAS ${pos}
    COMMENT "Compiling the text catalogues of po/"
    VERBATIM)
  target_sources(${library} PRIVATE ${gen}/catalogue.cpp ${gen}/console/text_ids.h)
  target_include_directories(${library} PUBLIC ${gen})
endfunction()

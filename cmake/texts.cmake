# The text catalogues of po/ compiled into a library: tools/po_compile.cpp,
# built for the build machine, turns po/LINGUAS and every po/LANG.po into
# the header of text ids (console/text_ids.h) and the table of texts, which
# the library given is built with.  Nothing is installed: the program carries
# its texts.
#
# The two generated files are named here alone and handed to po_compile, and
# the generated folder holds nothing else: a file left there by an earlier
# layout of the sources (a header of ids under a folder since renamed) is
# removed when the build is configured, so that a source still including it
# fails in an old build folder as it does in a clean one instead of compiling
# against stale ids.  A change of the catalogues, of this rule or of the tool
# runs the tool again; it rewrites a file only where its text changes (so
# that a catalogue edit that keeps the ids rebuilds nothing that includes the
# header), and the stamp it leaves marks the run done.
function(teklor_texts_catalogue library source_dir)
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/texts_generated)
  set(header ${gen}/console/text_ids.h)
  set(table ${gen}/catalogue.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/texts_generated.stamp)
  file(GLOB_RECURSE leftovers LIST_DIRECTORIES false ${gen}/*)
  list(REMOVE_ITEM leftovers ${header} ${table})
  if(leftovers)
    file(REMOVE ${leftovers})
  endif()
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
    OUTPUT ${stamp}
    BYPRODUCTS ${header} ${table}
    COMMAND po_compile ${source_dir}/po ${header} ${table}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS po_compile ${source_dir}/po/LINGUAS ${pos} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Compiling the text catalogues of po/"
    VERBATIM)
  target_sources(${library} PRIVATE ${stamp} ${table} ${header})
  target_include_directories(${library} PUBLIC ${gen})
endfunction()

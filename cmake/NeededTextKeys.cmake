# keo_needed_text_keys(target source): compiles into target the keys of the English message
# source, one string literal per line in "NeededTextKeys.inc". Every text the game shows has its
# key there (the texts tests hold both languages to the same keys), so a message file that lacks
# one of them is damaged. CMake runs again when the source changes.
function(keo_needed_text_keys target source)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  # A ";" in a text would split the list below.
  string(REPLACE ";" " " text "${text}")
  string(REGEX MATCHALL "(^|\n)[A-Za-z0-9._]+[ \t]*=" entries "${text}")
  set(literals "")
  foreach(entry ${entries})
    string(REGEX MATCH "[A-Za-z0-9._]+" key "${entry}")
    string(APPEND literals "\"${key}\",\n")
  endforeach()
  set(folder ${CMAKE_BINARY_DIR}/generated/${target})
  # Written only when the keys change, so a new text alone rebuilds nothing.
  file(CONFIGURE OUTPUT ${folder}/NeededTextKeys.inc CONTENT "${literals}" @ONLY)
  target_include_directories(${target} PRIVATE ${folder})
endfunction()

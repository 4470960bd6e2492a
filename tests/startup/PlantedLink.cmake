# A link planted in the data folder where the save writes its new file first: the game saves the
# player's change all the same, into a file of its own, and the file the link points to stays as
# it was, byte for byte. Run as
#   cmake -DDRIVER=<quillabee_driver> -DWORK_DIR=<scratch folder> -P PlantedLink.cmake
# The driver changes the music volume in the options, which saves the profile.

foreach(var DRIVER WORK_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(folder ${WORK_DIR}/home/quillabee)
set(victim ${WORK_DIR}/victim)
set(victim_text "another file of the same user\n")
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${folder}/GameSetup.profile "PlayerName_0 = Ada\nMusicVolume = 1\n")
file(WRITE ${victim} "${victim_text}")
file(CREATE_LINK ${victim} ${folder}/GameSetup.profile.tmp SYMBOLIC)

include(${CMAKE_CURRENT_LIST_DIR}/SaveThroughTheOptions.cmake)
set(failures "")
save_through_the_options()

file(READ ${victim} after)
if(NOT after STREQUAL victim_text)
  string(APPEND failures "the file the link points to was changed:\n${after}\n")
endif()
if(IS_SYMLINK ${folder}/GameSetup.profile)
  string(APPEND failures "the profile became a link\n")
endif()
if(EXISTS ${folder}/GameSetup.profile.tmp OR IS_SYMLINK ${folder}/GameSetup.profile.tmp)
  string(APPEND failures "the temporary file is left behind\n")
endif()
expect_the_log_to_say("WARN   '${folder}/GameSetup.profile.tmp' is a symbolic link; it is removed, not followed.")
expect_the_change_saved(${folder}/GameSetup.profile)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "planted link: the profile was saved and the linked file kept")

# Gives a driver script a new home folder: removes the old one and, when the script has a profile
# of its own beside it (NAME.profile for NAME.script), starts the game from that profile.
#   cmake -Dhome=DIR -Dprofile=FILE -P seed_home.cmake
# A run that stopped early may have left its data folder read-only (save_failure_home.cmake).
if(IS_DIRECTORY "${home}/quillabee")
  file(CHMOD "${home}/quillabee" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(REMOVE_RECURSE "${home}")
if(EXISTS "${profile}")
  file(READ "${profile}" content)
  file(WRITE "${home}/quillabee/GameSetup.profile" "${content}")
endif()

# The levels file the game ships, built by levtool from its text form in data/levels/.
set(QM_LEVELS_TEXT ${CMAKE_CURRENT_SOURCE_DIR}/levels/quillmoor.txt)
set(QM_LEVELS_FILE ${QM_BIN_DIR}/quillmoor.lev)
add_custom_command(OUTPUT ${QM_LEVELS_FILE}
  COMMAND $<TARGET_FILE:levtool> build ${QM_LEVELS_TEXT} ${QM_LEVELS_FILE}
  DEPENDS levtool ${QM_LEVELS_TEXT}
  COMMENT "Building quillmoor.lev"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY QM_DATA_OUTPUTS ${QM_LEVELS_FILE})

# The par time of each level, read by the game from beside the levels file.
qm_copied_data(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/levels/partimes.txt NAME partimes.txt)

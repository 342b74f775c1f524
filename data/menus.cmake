# The menu pictures of the game ("meniu.dxg") and of the editor ("editor.dxg"), drawn by menugen.
if(TARGET dxgpack AND TARGET menugen)
  qm_generated_package(NAME editor GENERATOR menugen)
  # The information pages and the character choice show the game's own tiles and heroes, so the
  # menu package is drawn after the packages holding them.
  if(TARGET artgen)
    qm_generated_package(NAME meniu GENERATOR menugen)
    add_custom_command(OUTPUT ${QM_BIN_DIR}/meniu.dxg APPEND
      DEPENDS ${QM_BIN_DIR}/computer.dxg ${QM_BIN_DIR}/quillmoor.dxg)
  endif()
endif()

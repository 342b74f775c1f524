# The menu pictures of the game ("meniu.dxg") and of the editor ("editor.dxg"), drawn by menugen.
if(TARGET dxgpack AND TARGET menugen)
  qm_generated_package(NAME editor GENERATOR menugen)
  # The information pages and the character choice show the game's own tiles and heroes, so the
  # menu package is drawn after the packages holding them, once those are registered.
  function(qm_menus_after_art)
    get_property(outputs GLOBAL PROPERTY QM_DATA_OUTPUTS)
    set(needed ${QM_BIN_DIR}/computer.dxg ${QM_BIN_DIR}/quillmoor.dxg)
    foreach(file ${needed})
      if(NOT file IN_LIST outputs)
        message(STATUS "meniu.dxg waits for ${file} to be a data output")
        return()
      endif()
    endforeach()
    qm_generated_package(NAME meniu GENERATOR menugen)
    add_custom_command(OUTPUT ${QM_BIN_DIR}/meniu.dxg APPEND DEPENDS ${needed})
  endfunction()
  set_property(GLOBAL APPEND PROPERTY QM_DATA_LATE_PARTS qm_menus_after_art)
endif()

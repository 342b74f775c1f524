# The desktop icons of the game and the editor, drawn by artgen at every size of the icon theme.
# An install puts them into the icon theme; the 64-pixel ones also sit in the data folder, named
# after the programs' desktop entries, where the game and the editor take their window icons from.
if(TARGET artgen)
  set(QM_ICON_SIZES 16 22 24 32 48 64 128 256)
  set(QM_ICON_DIR ${QM_DATA_SRC_DIR}/icons)
  set(icons)
  foreach(size ${QM_ICON_SIZES})
    list(APPEND icons ${QM_ICON_DIR}/game-${size}.png ${QM_ICON_DIR}/editor-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${icons}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_ICON_DIR}
    COMMAND $<TARGET_FILE:artgen> icons ${QM_ICON_DIR}
    DEPENDS artgen
    COMMENT "Drawing the desktop icons"
    VERBATIM)
  qm_copied_data(SOURCE ${QM_ICON_DIR}/game-64.png NAME org.quillmoor.Quillmoor.png)
  qm_copied_data(SOURCE ${QM_ICON_DIR}/editor-64.png NAME org.quillmoor.QuillmoorEditor.png)
  # For the install rules: where the icons of each size are.
  set(QM_ICON_SIZES ${QM_ICON_SIZES} PARENT_SCOPE)
  set(QM_ICON_DIR ${QM_ICON_DIR} PARENT_SCOPE)
endif()

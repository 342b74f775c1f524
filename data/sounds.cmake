# The game's sound effects, synthesised by soundgen (packed once the dxgpack tool exists).
if(TARGET dxgpack AND TARGET soundgen)
  qm_generated_package(NAME sounds GENERATOR soundgen)
endif()

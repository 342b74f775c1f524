# The characters package and the four tile sets, drawn by artgen and packed by dxgpack.
if(TARGET dxgpack AND TARGET artgen)
  foreach(package quillmoor computer forest underground kitchen)
    qm_generated_package(NAME ${package} GENERATOR artgen)
  endforeach()
endif()

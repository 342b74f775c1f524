# The game's sound effects, synthesised by soundgen.
qm_generated_package(NAME sounds GENERATOR soundgen)

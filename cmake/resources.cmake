# The programs look for their files next to themselves, so they run from any working folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/server/config ${PROJECT_BINARY_DIR}/server-config SYMBOLIC)

find_program(NODE node REQUIRED)
add_custom_target(baked ALL
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/bake_art.mjs ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/baked
  COMMENT "Baking sprites and fonts")

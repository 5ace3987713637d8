# The two manuals of the Help menu, built from their markdown sources into the help folder
# next to the programs: the theory manual is docs/manual/theory.md followed by every chapter
# docs/*.md in name order, with the chapters' pictures; the update information is
# docs/manual/updates.md.
add_executable(velmora-manuals ${CMAKE_CURRENT_LIST_DIR}/manuals.cpp)
target_link_libraries(velmora-manuals PRIVATE Qt6::Gui)

set(VELMORA_HELP_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Help)
set(VELMORA_THEORY_PDF "${VELMORA_HELP_DIR}/Velmora Theory and Verification Manual.pdf")
set(VELMORA_UPDATES_PDF "${VELMORA_HELP_DIR}/Velmora Update Information.pdf")
file(GLOB VELMORA_CHAPTERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
list(SORT VELMORA_CHAPTERS)
set(VELMORA_THEORY_SOURCES ${PROJECT_SOURCE_DIR}/docs/manual/theory.md ${VELMORA_CHAPTERS})
# The chapters' pictures (docs/pictures, drawn by velmora-sketchsheet --docs).
file(GLOB VELMORA_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/pictures/*.png)
set(VELMORA_UPDATES_SOURCES ${PROJECT_SOURCE_DIR}/docs/manual/updates.md)

add_custom_command(
  OUTPUT ${VELMORA_THEORY_PDF}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_HELP_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:velmora-manuals>
          ${VELMORA_THEORY_PDF} "Velmora Theory and Verification Manual" ${VELMORA_THEORY_SOURCES}
  DEPENDS velmora-manuals ${VELMORA_THEORY_SOURCES} ${VELMORA_PICTURES}
  COMMENT "Building the theory and verification manual"
  VERBATIM)
add_custom_command(
  OUTPUT ${VELMORA_UPDATES_PDF}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_HELP_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:velmora-manuals>
          ${VELMORA_UPDATES_PDF} "Velmora Update Information" ${VELMORA_UPDATES_SOURCES}
  DEPENDS velmora-manuals ${VELMORA_UPDATES_SOURCES}
  COMMENT "Building the update information"
  VERBATIM)
add_custom_target(velmora_manuals ALL DEPENDS ${VELMORA_THEORY_PDF} ${VELMORA_UPDATES_PDF})
add_dependencies(velmora velmora_manuals)

# The help folder holds both manuals after a build.
add_test(NAME windows.manuals_built
  COMMAND ${CMAKE_COMMAND} "-DFILES=${VELMORA_THEORY_PDF}|${VELMORA_UPDATES_PDF}"
          -P ${CMAKE_CURRENT_LIST_DIR}/manuals_check.cmake)

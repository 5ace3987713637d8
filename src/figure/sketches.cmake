# The sketch pictures and type-button pictures, drawn by our own code from the sketch book.
# Included once by whichever part of the build needs the library first.
include_guard(GLOBAL)
add_library(velmora_sketches STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sketchbook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sketches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sketches_buttons.cpp
)
target_link_libraries(velmora_sketches PUBLIC velmora_shell)

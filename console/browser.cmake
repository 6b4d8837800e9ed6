# The browser build: every program becomes a .js and a .wasm for a web page, drawing on a
# canvas and sleeping (ASYNCIFY) while it waits for a key.
target_sources(console PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/browser_front_end.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chaining_browser.cpp
)

# The programs end and trap overflow by exceptions, which the browser build leaves out
# unless every part is compiled and linked for them.
target_compile_options(console PUBLIC -fexceptions)

set(browserPageLibrary ${CMAKE_CURRENT_LIST_DIR}/browser_page_library.js)
target_link_options(console INTERFACE
  -fexceptions
  --js-library ${browserPageLibrary}
  -sASYNCIFY
  -sASYNCIFY_IMPORTS=browser_page_next_key,browser_page_chain
  # Deep enough for the whole call chain from main to a key wait.
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  # So that the page hears when main has returned.
  -sEXIT_RUNTIME
)
set_property(TARGET console APPEND PROPERTY INTERFACE_LINK_DEPENDS ${browserPageLibrary})

# ZumFE: one frame at 1920 x 1080 on the software renderer (frontend_frame_bench), and a
# session of the built program on Xvfb: time to the first frame, memory, idle CPU
# (bench/frontend_session.sh).
if(TARGET zum_frontend_sdl)
  add_executable(frontend_frame_bench ${CMAKE_CURRENT_LIST_DIR}/frontend_frame_bench.cpp)
  target_link_libraries(frontend_frame_bench PRIVATE zum_frontend_sdl zum_frontend_fontconfig
    zum_testing benchmark::benchmark)

  # Preloaded into ZumFE: notes when frames are presented.
  add_library(frontend_present_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/frontend_present_probe.c)
  target_link_libraries(frontend_present_probe PRIVATE ${CMAKE_DL_LIBS})

  # The yardstick for the start: a bare SDL window showing one full-screen texture.
  find_package(SDL2 REQUIRED)
  add_executable(frontend_bare_window ${CMAKE_CURRENT_LIST_DIR}/frontend_bare_window.c)
  target_link_libraries(frontend_bare_window PRIVATE SDL2::SDL2)

  add_executable(frontend_session ${CMAKE_CURRENT_LIST_DIR}/frontend_session.cpp)
  target_compile_definitions(frontend_session PRIVATE
    ZUM_PROBE="$<TARGET_FILE:frontend_present_probe>"
    ZUM_FRONTEND="$<TARGET_FILE:ZumFE>"
    ZUM_BARE_WINDOW="$<TARGET_FILE:frontend_bare_window>"
    ZUM_CABINET="${CMAKE_BINARY_DIR}/cabinet/ZumCabinet")
  add_dependencies(frontend_session frontend_present_probe frontend_bare_window ZumFE
    zum_cabinet)
endif()

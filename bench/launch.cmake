# Program launch and folder list: entering big folders, and the time to a started program.
if(TARGET zum_frontend_posix)
  add_executable(launch_folder_bench ${CMAKE_CURRENT_LIST_DIR}/launch_folder_bench.cpp)
  target_link_libraries(launch_folder_bench PRIVATE zum_frontend benchmark::benchmark)

  add_executable(launch_start_bench ${CMAKE_CURRENT_LIST_DIR}/launch_start_bench.cpp)
  target_link_libraries(launch_start_bench PRIVATE zum_frontend_posix)
  target_compile_definitions(launch_start_bench PRIVATE
    ZUM_RECORDER="$<TARGET_FILE:launch_recorder>")
  add_dependencies(launch_start_bench launch_recorder)
endif()

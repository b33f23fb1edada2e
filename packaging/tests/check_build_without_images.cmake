# cmake -DSOURCE=DIR -DSCRATCH=DIR -DGAME=NAME -P check_build_without_images.cmake
# A build that cannot run the snapshot tool (a cross build's) configures
# without libpng, builds the game with a window identity of its own, and
# installs no icon.
cmake_minimum_required(VERSION 3.18)
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH} -DBUILD_TESTING=OFF -DGAMES_DRAW_IMAGES=OFF
                        -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${SCRATCH} --target ${GAME} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${SCRATCH} --component ${GAME} --prefix ${SCRATCH}/installed
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE icons ${SCRATCH}/installed/*.png)
file(REMOVE_RECURSE ${SCRATCH})
if(icons)
  message(FATAL_ERROR "a build without the snapshot tool installed icons: ${icons}")
endif()

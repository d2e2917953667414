# The third-party libraries of each floor, by their pkg-config names.

find_package(PkgConfig REQUIRED)

set(engine_core_PACKAGES fmt)
set(engine_render_PACKAGES sdl2 SDL2_image glesv2 egl tinygltf)
set(engine_text_PACKAGES freetype2 harfbuzz)
set(engine_audio_PACKAGES openal vorbisfile)
set(engine_input_PACKAGES sdl2)
set(engine_physics_PACKAGES box2d bullet)
set(platform_storage_PACKAGES libcrypto)
set(platform_http_PACKAGES libcurl)
set(platform_backend_PACKAGES sqlite3)

# Takes only the packages' folders and libraries: their other flags would not match the precompiled header's.
function(use_packages target)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
        # Public: what includes a floor uses its packages too, and a shared floor would not pass them on otherwise.
        target_link_libraries(${target} PUBLIC ${${package}_LIBRARIES})
    endforeach()
endfunction()

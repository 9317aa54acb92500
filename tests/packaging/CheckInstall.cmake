# cmake -DBUILD=<build folder> -DDEST=<empty folder> -DGUI=ON|OFF [-DDOCUMENT=<a .zv2 file>] -P CheckInstall.cmake
# Installs the build into DEST and checks the tree a desktop expects: the
# programs, the desktop entry (validated when desktop-file-validate is
# there), the document types (compiled when update-mime-database is there),
# the icon in the hicolor theme and the man pages.
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${DEST}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected bin/zentavo-cli share/man/man1/zentavo-cli.1)
if(GUI)
  list(APPEND expected bin/zentavo share/man/man1/zentavo.1
       share/applications/zentavo.desktop share/mime/packages/zentavo.xml
       share/icons/hicolor/scalable/apps/zentavo.svg)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/zentavo.png)
  endforeach()
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${DEST}/${file})
    message(SEND_ERROR "missing from the install tree: ${file}")
  endif()
endforeach()

execute_process(COMMAND ${DEST}/bin/zentavo-cli --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version MATCHES "^zentavo-cli [0-9]")
  message(SEND_ERROR "installed zentavo-cli --version: ${result} ${version}")
endif()

if(GUI)
  file(READ ${DEST}/share/applications/zentavo.desktop entry)
  foreach(line "Exec=zentavo %f" "Icon=zentavo"
          "MimeType=application/x-zentavo-2d;application/x-zentavo-3d;application/x-zentavo-map-xy;application/x-zentavo-map-z;")
    string(FIND "${entry}" "${line}\n" at)
    if(at EQUAL -1)
      message(SEND_ERROR "the desktop entry lacks the line ${line}")
    endif()
  endforeach()
  find_program(VALIDATE desktop-file-validate)
  if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${DEST}/share/applications/zentavo.desktop
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0 OR out MATCHES "error|warning")
      message(SEND_ERROR "desktop-file-validate: ${out}")
    endif()
  endif()
  find_program(UPDATE_MIME update-mime-database)
  if(UPDATE_MIME)
    execute_process(COMMAND ${UPDATE_MIME} ${DEST}/share/mime RESULT_VARIABLE result ERROR_VARIABLE out)
    foreach(type 2d 3d map-xy map-z)
      if(NOT EXISTS ${DEST}/share/mime/application/x-zentavo-${type}.xml)
        message(SEND_ERROR "update-mime-database did not make x-zentavo-${type}: ${result} ${out}")
      endif()
    endforeach()
    # What a file manager asks: the type of a document, by the desktop's own
    # tool, with only the installed tree (and the system's types) to go on.
    find_program(XDG_MIME xdg-mime)
    if(XDG_MIME AND DOCUMENT)
      set(ENV{XDG_DATA_HOME} ${DEST}/share)
      set(ENV{XDG_DATA_DIRS} /usr/share)
      execute_process(COMMAND ${XDG_MIME} query filetype ${DOCUMENT} OUTPUT_VARIABLE type
                      OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result ERROR_VARIABLE out)
      if(NOT type STREQUAL "application/x-zentavo-2d")
        message(SEND_ERROR "xdg-mime query filetype ${DOCUMENT}: '${type}' ${result} ${out}")
      endif()
    endif()
  endif()
endif()

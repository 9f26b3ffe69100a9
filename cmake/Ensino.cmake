# Each subsystem folder is reached through an include root of its own that holds only that folder
# (build/inc/<folder>/<folder> -> the sources). A target sees the folders of what it links and no
# other, so an include against the layering fails to build:
#   base <- files <- firebird, packets, handover <- suite;
#   files <- table <- run <- generators, consultation;   table <- report;
#   generators, report, suite <- printouts <- service <- indices <- dialogs <- app;   cli beside app;
#   suite <- analytics <- dialogs.
function(ensino_raiz_inclusao alvo pasta origem)
  set(raiz ${CMAKE_BINARY_DIR}/inc/${pasta})
  file(MAKE_DIRECTORY ${raiz})
  if(NOT EXISTS ${raiz}/${pasta})
    file(CREATE_LINK ${origem} ${raiz}/${pasta} SYMBOLIC)
  endif()
  get_target_property(tipo ${alvo} TYPE)
  if(tipo STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${alvo} INTERFACE ${raiz})
  elseif(tipo STREQUAL "EXECUTABLE")
    target_include_directories(${alvo} PRIVATE ${raiz})
  else()
    target_include_directories(${alvo} PUBLIC ${raiz})
  endif()
endfunction()

# Precompiled headers of a library: the standard and Qt Core headers nearly every source of the
# module includes, and Qt Widgets' for the libraries of the desktop program. Parsing them is most of
# the time a source takes to compile.
set(ENSINO_PCH_NUCLEO <algorithm> <functional> <map> <memory> <optional> <vector>
    <QByteArray> <QDate> <QDateTime> <QList> <QObject> <QString> <QStringList> <QVariant> <QVector>)
set(ENSINO_PCH_JANELAS <QtWidgets>)
function(ensino_cabecalhos_precompilados alvo)
  set(cabecalhos ${ENSINO_PCH_NUCLEO})
  if("Qt6::Widgets" IN_LIST ARGN)
    list(APPEND cabecalhos ${ENSINO_PCH_JANELAS})
  endif()
  target_precompile_headers(${alvo} PRIVATE ${cabecalhos})
endfunction()

# One static library per subsystem folder under src/; every .cpp of the folder belongs to it.
function(ensino_biblioteca nome pasta)
  file(GLOB todos CONFIGURE_DEPENDS ${pasta}/*.cpp ${pasta}/*.h ${pasta}/*.qrc)
  set(fontes ${todos})
  list(FILTER fontes INCLUDE REGEX "\\.cpp$")
  if(fontes)
    add_library(${nome} STATIC ${todos})
    target_link_libraries(${nome} PUBLIC ${ARGN})
    ensino_cabecalhos_precompilados(${nome} ${ARGN})
  else()
    add_library(${nome} INTERFACE)
    target_link_libraries(${nome} INTERFACE ${ARGN})
  endif()
  ensino_raiz_inclusao(${nome} ${pasta} ${CMAKE_CURRENT_SOURCE_DIR}/${pasta})
endfunction()

# Every tst_*.cpp of a test folder is one test program (Qt Test), registered with ctest.
function(ensino_testes pasta)
  file(GLOB testes CONFIGURE_DEPENDS ${pasta}/tst_*.cpp)
  get_filename_component(grupo ${pasta} NAME)
  foreach(fonte ${testes})
    get_filename_component(base ${fonte} NAME_WE)
    set(alvo ${grupo}_${base})
    add_executable(${alvo} ${fonte})
    set_target_properties(${alvo} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(${alvo} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${alvo} PRIVATE Qt6::Test ensino_testsupport ${ARGN})
    add_test(NAME ${grupo}/${base} COMMAND ${alvo})
    set_tests_properties(${grupo}/${base} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=pt_BR.UTF-8;LANG=pt_BR.UTF-8;ENSINO_FONTE=${CMAKE_SOURCE_DIR};ENSINO_BIN=${CMAKE_BINARY_DIR}/bin"
      TIMEOUT 600)
  endforeach()
endfunction()

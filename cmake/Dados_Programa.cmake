# The program root: the data tree the programs read, laid out at build time in
# ${CMAKE_BINARY_DIR}/share/orvalis, so that build/bin/orvalis finds it as <binary folder>/../share/orvalis,
# and installed with the programs under share/orvalis.
#
#   MANIFESTO.txt                             size and SHA-256 of every file below (checked at start-up)
#   Config/Pconfig.KORMOT                     manufacturer number        (data/Config/Pconfig.txt)
#   RES/                                      data root (P_Path of the configuration file)
#     Fabricantes/Alvena/CONFIG.KORMOT        configuration, read at this fixed place
#     Fabricantes/Alvena/TARSA.KORMOT         generic catalogue          (data/Fabricantes/Alvena/TARSA.txt)
#     Lista/Paineis.txt                       slab-type list, a plain text the list window reads as it is
#     Genericos/OMRMS90.KORMOT                OM-RMS90 comfort tables
#     Genericos/Chapas.txt                    the deck sheet alone, as formwork (data/Genericos/Chapas.txt,
#                                             made by gerar_catalogo_generico --chapas)
#     Som/Som.Wav                             click of the main window's buttons (gerar_som)
#     Common/, Common/Impress/, Cargas/, Genericos/Ajuda/, Genericos/doc/, binrepa/, Homologacao/...
#
# Sources under data/ mirror the data root, except data/Config/, which goes to the program root.
# Texts written in UTF-8 in the repository (the configuration and the slab-type list) become
# Windows-1252 on the way; the catalogue and the tables are already in the form the program reads.
#
# Generated trees (pictures from gerar_imagens, help documents from gerar_documentos, when those
# targets exist, i.e. in a build with the Qt layers) are written in the build folder, never in the
# source tree, and laid out under the data root with every picture and text packed by its
# extension, except the pictures the program opens by their plain names; PDF and RTF documents,
# opened by other programs, are copied as they are.

set(ORVALIS_RAIZ_PROGRAMA ${CMAKE_BINARY_DIR}/share/orvalis)
# Must equal the value of P_Path in data/Fabricantes/Alvena/CONFIG.txt.
set(ORVALIS_RAIZ_DADOS ${ORVALIS_RAIZ_PROGRAMA}/RES)
set(ORVALIS_DADOS_GERADOS ${CMAKE_BINARY_DIR}/dados_gerados)
file(MAKE_DIRECTORY ${ORVALIS_DADOS_GERADOS})

add_subdirectory(${PROJECT_SOURCE_DIR}/tools/empacotar_dados ${CMAKE_BINARY_DIR}/tools/empacotar_dados)

set(_dados_saidas)
set(_dados_fontes)

# orvalis_dado(SOURCE DESTINATION [UTF8]): one file of data/ to its place under the program root.
function(orvalis_dado origem destino)
  set(conversao)
  if("UTF8" IN_LIST ARGN)
    set(conversao --utf8)
  endif()
  add_custom_command(
    OUTPUT ${ORVALIS_RAIZ_PROGRAMA}/${destino}
    COMMAND empacotar_dados ficheiro ${PROJECT_SOURCE_DIR}/data/${origem} ${ORVALIS_RAIZ_PROGRAMA}/${destino} ${conversao}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${origem} empacotar_dados
    COMMENT "Dados: ${destino}"
    VERBATIM)
  set(_dados_saidas ${_dados_saidas} ${ORVALIS_RAIZ_PROGRAMA}/${destino} PARENT_SCOPE)
  set(_dados_fontes ${_dados_fontes} ${PROJECT_SOURCE_DIR}/data/${origem} PARENT_SCOPE)
endfunction()

orvalis_dado(Config/Pconfig.txt Config/Pconfig.KORMOT)
orvalis_dado(Fabricantes/Alvena/CONFIG.txt RES/Fabricantes/Alvena/CONFIG.KORMOT UTF8)
orvalis_dado(Fabricantes/Alvena/TARSA.txt RES/Fabricantes/Alvena/TARSA.KORMOT)
orvalis_dado(Lista/Paineis.txt RES/Lista/Paineis.txt UTF8)
orvalis_dado(Genericos/OMRMS90.txt RES/Genericos/OMRMS90.KORMOT)
orvalis_dado(Genericos/Chapas.txt RES/Genericos/Chapas.txt)

# A file added to data/ without a line above would silently stay out of the program.
file(GLOB_RECURSE _dados_todos CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
list(FILTER _dados_todos EXCLUDE REGEX "\\.md$")
foreach(f IN LISTS _dados_todos)
  if(NOT f IN_LIST _dados_fontes)
    message(WARNING "${f} não faz parte da raiz do programa: acrescente-o em cmake/Dados_Programa.cmake")
  endif()
endforeach()

# The folders of the tree, also those that only generated files fill (or none yet); "Trabalho" is
# the P_Trabalho folder, "Homologacao/html/TARSA" the html folder of the P_Fabricante catalogue.
set(_dados_pastas
  Config Trabalho
  RES/Common RES/Common/Impress RES/Cargas RES/Fabricantes/Alvena RES/Genericos RES/Genericos/Ajuda
  RES/Genericos/doc RES/Lista RES/binrepa RES/Homologacao RES/Homologacao/html/TARSA)
list(TRANSFORM _dados_pastas PREPEND ${ORVALIS_RAIZ_PROGRAMA}/)
add_custom_command(
  OUTPUT ${ORVALIS_DADOS_GERADOS}/pastas.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_dados_pastas}
  COMMAND ${CMAKE_COMMAND} -E touch ${ORVALIS_DADOS_GERADOS}/pastas.stamp
  DEPENDS ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Dados: pastas da raiz do programa"
  VERBATIM)
list(APPEND _dados_saidas ${ORVALIS_DADOS_GERADOS}/pastas.stamp)

# orvalis_dados_arvore(NAME ORIGEM folder [GERADOR target [ARGUMENTOS args...] [FORMAS args...]]
#                      [DEPENDS targets or files...] [PASTAS folders...])
# Lays every file of a generated tree out under the data root, packed by its extension. With
# GERADOR the folder is emptied and the generator run as "target args..." (@SAIDA@ standing for
# the folder); with FORMAS, "target args..." prints the generator's list of how the program opens
# each file (some pictures are opened by their plain names), which the packing follows. The step
# reruns when the generator is rebuilt, when a DEPENDS changes, or when a file under PASTAS (the
# sources the generator reads) changes.
function(orvalis_dados_arvore nome)
  cmake_parse_arguments(G "" "ORIGEM;GERADOR" "ARGUMENTOS;FORMAS;DEPENDS;PASTAS" ${ARGN})
  set(fontes)
  foreach(pasta IN LISTS G_PASTAS)
    file(GLOB_RECURSE f CONFIGURE_DEPENDS ${pasta}/*)
    list(APPEND fontes ${f})
  endforeach()
  set(comandos)
  set(opcoes)
  if(G_GERADOR)
    list(TRANSFORM G_ARGUMENTOS REPLACE "@SAIDA@" ${G_ORIGEM})
    list(APPEND comandos
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${G_ORIGEM}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${G_ORIGEM}
      COMMAND ${G_GERADOR} ${G_ARGUMENTOS})
    if(G_FORMAS)
      set(formas ${ORVALIS_DADOS_GERADOS}/${nome}.formas)
      list(APPEND comandos COMMAND ${G_GERADOR} ${G_FORMAS} > ${formas})
      set(opcoes --formas ${formas})
    endif()
  endif()
  add_custom_command(
    OUTPUT ${ORVALIS_DADOS_GERADOS}/${nome}.stamp
    ${comandos}
    COMMAND empacotar_dados arvore ${G_ORIGEM} ${ORVALIS_RAIZ_DADOS} ${ORVALIS_DADOS_GERADOS}/${nome}.lista ${opcoes}
    COMMAND ${CMAKE_COMMAND} -E touch ${ORVALIS_DADOS_GERADOS}/${nome}.stamp
    DEPENDS empacotar_dados ${G_GERADOR} ${G_DEPENDS} ${fontes}
    COMMENT "Dados: ${nome}"
    VERBATIM)
  set(_dados_saidas ${_dados_saidas} ${ORVALIS_DADOS_GERADOS}/${nome}.stamp PARENT_SCOPE)
endfunction()

# The pictures.
if(TARGET gerar_imagens)
  orvalis_dados_arvore(imagens
    ORIGEM ${ORVALIS_DADOS_GERADOS}/imagens
    GERADOR gerar_imagens ARGUMENTOS @SAIDA@ FORMAS --lista
    PASTAS ${PROJECT_SOURCE_DIR}/data)
endif()

# The click of the main window's buttons ("Som/Som.Wav", copied as it is: not a packed kind).
if(TARGET gerar_som)
  orvalis_dados_arvore(som
    ORIGEM ${ORVALIS_DADOS_GERADOS}/som
    GERADOR gerar_som ARGUMENTOS @SAIDA@)
endif()

# The help documents: the documents target makes them in its own folder of the build; without it,
# the generator is run here.
if(TARGET documentos AND ORVALIS_DOCUMENTOS_SAIDA)
  orvalis_dados_arvore(documentos
    ORIGEM ${ORVALIS_DOCUMENTOS_SAIDA}
    DEPENDS documentos gerar_documentos
    PASTAS ${PROJECT_SOURCE_DIR}/docs ${PROJECT_SOURCE_DIR}/data)
elseif(TARGET gerar_documentos)
  orvalis_dados_arvore(documentos
    ORIGEM ${ORVALIS_DADOS_GERADOS}/documentos
    GERADOR gerar_documentos
    ARGUMENTOS ${PROJECT_SOURCE_DIR}/docs @SAIDA@ --catalogo ${PROJECT_SOURCE_DIR}/data/Fabricantes/Alvena/TARSA.txt
    PASTAS ${PROJECT_SOURCE_DIR}/docs ${PROJECT_SOURCE_DIR}/data)
endif()

# The manifest of the tree (size and SHA-256 of every file), written last, from whatever the tree
# holds then; start-up checks the installed files against it. Every step that writes into the tree
# must be one of the outputs above, so that the manifest follows it.
add_custom_command(
  OUTPUT ${ORVALIS_RAIZ_PROGRAMA}/MANIFESTO.txt
  COMMAND empacotar_dados manifesto ${ORVALIS_RAIZ_PROGRAMA}
  DEPENDS empacotar_dados ${_dados_saidas}
  COMMENT "Dados: manifesto da raiz do programa"
  VERBATIM)
list(APPEND _dados_saidas ${ORVALIS_RAIZ_PROGRAMA}/MANIFESTO.txt)

add_custom_target(dados_programa ALL DEPENDS ${_dados_saidas})
# The end-to-end tests run the programs against this tree.
foreach(testes orvalis_cli_tests orvalis_render_tests orvalis_ui_tests)
  if(TARGET ${testes})
    add_dependencies(${testes} dados_programa)
  endif()
endforeach()

install(DIRECTORY ${ORVALIS_RAIZ_PROGRAMA}/ DESTINATION share/orvalis)

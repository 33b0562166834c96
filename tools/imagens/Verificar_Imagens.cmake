# Runs gerar_imagens twice and checks what the program will look for:
#  - every picture the generic catalogue names (BMP, BMPF, BMPV, BMPT keys) in the common folder
#    and in its print subfolder, and the icon and banners the configuration file names;
#  - the load pictures, wall types, screeds and enlargement sequences by the names the load
#    windows build, the 72 panel pictures, the logos and the report pictures;
#  - every BMP is a plain 24-bit uncompressed bitmap whose header agrees with its size, every
#    JPEG starts with its marker; logos fit the 256 x 96 the company configuration accepts and
#    panel list pictures fit their 180 x 140 place in the list;
#  - no temporary file is left behind, and a second run writes the same bytes.
#
#   cmake -DGERADOR=... -DSAIDA=... -DCATALOGO=.../TARSA.txt -DCONFIGURACAO=.../CONFIG.txt -P Verificar_Imagens.cmake

foreach(v GERADOR SAIDA CATALOGO CONFIGURACAO)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "Falta -D${v}")
  endif()
endforeach()

set(A ${SAIDA}/a)
set(B ${SAIDA}/b)
file(REMOVE_RECURSE ${A} ${B})
foreach(pasta ${A} ${B})
  execute_process(COMMAND ${GERADOR} ${pasta} RESULT_VARIABLE rc ERROR_VARIABLE erro)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gerar_imagens terminou com ${rc}: ${erro}")
  endif()
endforeach()

set(falhas "")
macro(falha texto)
  string(APPEND falhas "  ${texto}\n")
endmacro()

# Little-endian unsigned integer of "n" bytes at "deslocamento" in a hex dump.
function(inteiro_le hex deslocamento n saida)
  set(valor "")
  math(EXPR ultimo "${n} - 1")
  foreach(i RANGE ${ultimo})
    math(EXPR pos "(${deslocamento} + ${ultimo} - ${i}) * 2")
    string(SUBSTRING "${hex}" ${pos} 2 byte)
    string(APPEND valor "${byte}")
  endforeach()
  math(EXPR valor "0x${valor}")
  set(${saida} ${valor} PARENT_SCOPE)
endfunction()

set(esperados "")

# Pictures named by the catalogue, in both folders.
file(STRINGS ${CATALOGO} linhas REGEX "^//BMP[FVT]?<")
set(nomes_catalogo "")
foreach(l IN LISTS linhas)
  string(REGEX REPLACE "^//BMP[FVT]?<([^.>]*)\\.[^>]*>.*$" "\\1" nome "${l}")
  list(APPEND nomes_catalogo ${nome})
endforeach()
list(REMOVE_DUPLICATES nomes_catalogo)
if(NOT nomes_catalogo)
  falha("o catálogo ${CATALOGO} não nomeia imagens")
endif()
foreach(nome IN LISTS nomes_catalogo)
  list(APPEND esperados Common/${nome}.bmp Common/Impress/${nome}.bmp)
  if(nome MATCHES "^S")
    list(APPEND esperados Common/Impress/${nome}_2.bmp)
  endif()
endforeach()

# The company icon and the banners the configuration names, beside the catalogue.
file(STRINGS ${CONFIGURACAO} linhas REGEX "^//(FICON|I_Banner[123])<")
foreach(l IN LISTS linhas)
  string(REGEX REPLACE "^//[A-Za-z_0-9]+<([^,>]*).*$" "\\1" nome "${l}")
  string(REGEX REPLACE "\\.KORMOP$" ".bmp" nome "${nome}")
  string(REGEX REPLACE "\\.KORMOG$" ".jpg" nome "${nome}")
  list(APPEND esperados Fabricantes/Alvena/${nome})
endforeach()

list(APPEND esperados
  Common/Impress/perfilchapa.bmp Common/Impress/perfilchapa_2.bmp
  Common/Impress/VigaV1.bmp Common/Impress/VigaV2.bmp
  Vigotas/V3.bmp Vigotas/V4.bmp Vigotas/V5.bmp
  Genericos/Logo.bmp Genericos/Logo1.bmp Genericos/Logo2.bmp Genericos/Logo3.bmp
  Genericos/Amortecimento.bmp Genericos/Classes_Conforto.bmp
  Lista/MATRIXC_150.JPG)
foreach(n pp pr pd pt sc PDA PTA PDA_2 PTA_2 aum_1 aum_2 aum_3 aum_p1 aum_p2 aum_p3 aum_p11 aum_p12 aum_p23)
  list(APPEND esperados Cargas/${n}.bmp)
endforeach()
foreach(k RANGE 1 21)
  list(APPEND esperados Cargas/P${k}_2.bmp Cargas/PD${k}_2.bmp Cargas/PT${k}_2.bmp
                        Cargas/PD${k}_2_2.bmp Cargas/PT${k}_2_2.bmp Cargas/P${k}.bmp)
endforeach()
foreach(k RANGE 1 12)
  list(APPEND esperados Cargas/${k}.bmp Cargas/${k}_2.bmp)
endforeach()
# The precast blocks and tiles, by the names of the program's tables (the list windows and the
# sheets name them alike).
foreach(h 25 20 16 12)
  foreach(l 38 30 22)
    list(APPEND esperados Tijoleiras_B/BL${l}x${h}x23.bmp)
  endforeach()
endforeach()
foreach(h 24 20 16 12)
  foreach(l 40 30 22)
    list(APPEND esperados Tijoleiras_c/C${l}x${h}.bmp)
  endforeach()
endforeach()
foreach(linha RANGE 1 6)
  foreach(coluna RANGE 1 12)
    math(EXPR codigo "${linha} * 100 + ${coluna}")
    list(APPEND esperados Lista/${codigo}.bmp Lista/${codigo}c.bmp)
  endforeach()
endforeach()

foreach(f IN LISTS esperados)
  if(NOT EXISTS ${A}/${f})
    falha("falta ${f}")
  endif()
endforeach()

# Every file written: its form, and the same bytes in the second run.
file(GLOB_RECURSE escritos RELATIVE ${A} ${A}/*)
file(GLOB_RECURSE escritos_b RELATIVE ${B} ${B}/*)
if(NOT escritos STREQUAL escritos_b)
  falha("as duas execuções escreveram ficheiros diferentes")
endif()
foreach(f IN LISTS escritos)
  set(c ${A}/${f})
  if(f MATCHES "\\.tmp$")
    falha("ficheiro temporário deixado: ${f}")
    continue()
  endif()
  file(SHA256 ${c} h1)
  if(EXISTS ${B}/${f})
    file(SHA256 ${B}/${f} h2)
    if(NOT h1 STREQUAL h2)
      falha("${f} muda de uma execução para a outra")
    endif()
  endif()
  file(SIZE ${c} tamanho)
  if(f MATCHES "\\.[Bb][Mm][Pp]$")
    file(READ ${c} cabecalho OFFSET 0 LIMIT 54 HEX)
    string(SUBSTRING "${cabecalho}" 0 4 assinatura)
    inteiro_le("${cabecalho}" 2 4 tamanho_cabecalho)
    inteiro_le("${cabecalho}" 10 4 inicio)
    inteiro_le("${cabecalho}" 18 4 largura)
    inteiro_le("${cabecalho}" 22 4 altura)
    inteiro_le("${cabecalho}" 28 2 bits)
    inteiro_le("${cabecalho}" 30 4 compressao)
    math(EXPR linha_bytes "(${largura} * 3 + 3) / 4 * 4")
    math(EXPR esperado "54 + ${linha_bytes} * ${altura}")
    if(NOT assinatura STREQUAL "424d" OR NOT bits EQUAL 24 OR NOT compressao EQUAL 0 OR NOT inicio EQUAL 54)
      falha("${f} não é um BMP de 24 bits sem compressão")
    elseif(NOT tamanho EQUAL tamanho_cabecalho OR NOT tamanho EQUAL esperado OR largura EQUAL 0)
      falha("${f}: tamanho ${tamanho} não corresponde ao cabeçalho (${largura} x ${altura})")
    endif()
    if(f MATCHES "^Genericos/Logo" AND (largura GREATER 256 OR altura GREATER 96))
      falha("${f} tem ${largura} x ${altura}, mais do que 256 x 96")
    endif()
    if(f MATCHES "^Lista/[0-9]+\\.bmp$" AND (largura GREATER 180 OR altura GREATER 140))
      falha("${f} tem ${largura} x ${altura}, não cabe no seu lugar da lista (180 x 140)")
    endif()
  elseif(f MATCHES "\\.[Jj][Pp][Ee]?[Gg]$")
    file(READ ${c} inicio_jpeg OFFSET 0 LIMIT 3 HEX)
    if(NOT inicio_jpeg STREQUAL "ffd8ff")
      falha("${f} não é um JPEG")
    endif()
  else()
    falha("ficheiro inesperado: ${f}")
  endif()
endforeach()

if(falhas)
  message(FATAL_ERROR "Imagens com problemas:\n${falhas}")
endif()
list(LENGTH escritos n)
message(STATUS "${n} imagens verificadas")

# Runs the generator (with OPCAO, if given) into SAIDA and compares the result byte for byte with
# REFERENCIA.
execute_process(COMMAND ${GERADOR} ${OPCAO} ${SAIDA} RESULT_VARIABLE estado)
if(NOT estado EQUAL 0)
  message(FATAL_ERROR "gerar_catalogo_generico terminou com o estado ${estado}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SAIDA} ${REFERENCIA} RESULT_VARIABLE diferente)
if(NOT diferente EQUAL 0)
  message(FATAL_ERROR "O ficheiro gerado (${SAIDA}) difere de ${REFERENCIA}: regenere-o e reveja a diferença")
endif()

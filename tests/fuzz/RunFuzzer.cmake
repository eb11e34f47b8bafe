# Seeds the corpus with the files of the data set, then fuzzes for a short,
# bounded time.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/dataset ${WORK}/corpus)
execute_process(COMMAND ${DATASET} ${WORK}/dataset RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writing the data set failed")
endif()
file(GLOB files ${WORK}/dataset/*.dll)
file(COPY ${files} DESTINATION ${WORK}/corpus)
execute_process(COMMAND ${FUZZER} -max_total_time=20 -rss_limit_mb=2048 -max_len=8192
                        ${WORK}/corpus
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a fault (exit ${rc})")
endif()

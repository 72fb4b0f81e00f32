# testcosts.cmake - about how many seconds the long test programs take under the sanitizers.
# CTest starts the costliest tests first. In a build tree with no record of earlier runs (a fresh
# clone, as in CI) it would start them in the order they were added, and the long desktop and
# window programs, added last, would end the run alone on a machine with few cores. The figures
# only order the run; a test that takes longer or shorter is no failure.
set(VYR_TEST_COSTS
  gaugedesk_desktop_tests 400
  frontdesk_desktop_tests 140
  mainwin_tests 140
  gaugedesk_mdimeasurement_tests 90
  panelcore_tests 90
  gaugedesk_fwservermgr_tests 75
  resultwin_tests 55
  rigmodel_tests 280
  measapi_capi_tests 45
  configviews_tests 40
  irisgauge_graph_tests 40
  qzframework_tests 35
  spectrum_tests 35
  rigdaemon_tests 50
  wobblegauge_page_tests 30
  loopgridwin_tests 26
  gaugedesk_framework_tests 26
  roads_tests 26)

# vyr_test_cost(<name> <var>)
# The seconds the table gives the test program, 0 for one it does not list.
function(vyr_test_cost name var)
  list(FIND VYR_TEST_COSTS ${name} at)
  set(cost 0)
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET VYR_TEST_COSTS ${at} cost)
  endif()
  set(${var} ${cost} PARENT_SCOPE)
endfunction()

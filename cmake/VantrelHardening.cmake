# The hardening Debian expects of every program it ships: position-independent executables,
# the stack protector, checked string and memory functions, read-only relocations bound at
# start, and control-flow protection where the processor has it.
include(CheckPIESupported)
include(CheckCXXCompilerFlag)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now)
add_compile_options(-fstack-protector-strong)

check_cxx_compiler_flag(-fstack-clash-protection VANTREL_HAVE_STACK_CLASH_PROTECTION)
if(VANTREL_HAVE_STACK_CLASH_PROTECTION)
  add_compile_options(-fstack-clash-protection)
endif()
check_cxx_compiler_flag(-fcf-protection VANTREL_HAVE_CF_PROTECTION)
if(VANTREL_HAVE_CF_PROTECTION)
  add_compile_options(-fcf-protection)
endif()

# The checked functions need optimisation (a debug build would only be warned), and the
# sanitizers check memory better through the plain ones. Level 3 checks everything level 2 does,
# and also copies into buffers whose size is only known at run time, which is most of ours: at
# level 2 the helpers and the update library call no checked function at all.
if(NOT SANITIZE)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=3>)
endif()

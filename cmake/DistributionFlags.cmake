# The distribution's hardening flags, as dpkg-buildflags gives them to every package it builds
# (fortified functions, the stack protector, format checks, read-only relocations bound at
# start), so that the package's programs are built as Debian builds its own. The optimisation
# level and the debug information stay the build type's.
find_program(TERRAVIK_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(terravik_distribution_flags variable out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${TERRAVIK_DPKG_BUILDFLAGS} --get ${variable}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(TERRAVIK_SANITIZE OR TERRAVIK_FUZZ)
  # The sanitizers replace the fortified functions with their own checks.
  message(FATAL_ERROR "TERRAVIK_DISTRIBUTION_FLAGS does not go with the sanitizers")
endif()
terravik_distribution_flags(CPPFLAGS preprocessor)
terravik_distribution_flags(CXXFLAGS compiler)
terravik_distribution_flags(LDFLAGS linker)
add_compile_options(${preprocessor} ${compiler})
add_link_options(${linker})
list(JOIN preprocessor " " shown)
list(JOIN compiler " " shownCompiler)
list(JOIN linker " " shownLinker)
message(STATUS "Distribution flags: ${shown} ${shownCompiler} ${shownLinker}")

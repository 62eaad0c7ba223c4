# ORVANT's texts are written in English in the code (tr() and QCoreApplication::translate) and
# translated in translations/orvant_<language>.ts. Each translation is compiled into the windows
# library; at start-up ORVANT takes the one of the user's language, if there is one.
#
#   cmake --build --preset dev --target update_translations   brings every .ts up to the code
#
# The build also writes the template for a new language, orvant.ts in the build's translations
# folder: every text of the code, none translated.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(ORVANT_TRANSLATIONS ${PROJECT_SOURCE_DIR}/translations/orvant_de.ts)
# Without line numbers, so that a change of the code changes a .ts only where its texts change.
qt_add_translations(orvant_windows
  TS_FILES ${ORVANT_TRANSLATIONS}
  RESOURCE_PREFIX /translations
  LUPDATE_OPTIONS -no-obsolete -locations none
  OUTPUT_TARGETS orvant_translation_resources)
# The resources of a static library are built by a target of their own, which runs lrelease
# too. Left unordered, a parallel build may run both at once, and rcc may embed a .qm that is
# still being written: the program then starts without its translation. The resources wait.
foreach(resources IN LISTS orvant_translation_resources)
  add_dependencies(${resources} orvant_windows_lrelease)
endforeach()

get_target_property(orvant_translated_sources orvant_windows SOURCES)
list(FILTER orvant_translated_sources INCLUDE REGEX "\\.(cpp|h|ui)$")
set(ORVANT_TRANSLATION_TEMPLATE ${CMAKE_BINARY_DIR}/translations/orvant.ts)
add_custom_command(OUTPUT ${ORVANT_TRANSLATION_TEMPLATE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
  COMMAND Qt6::lupdate -silent -no-obsolete -locations none -source-language en
          -I ${PROJECT_SOURCE_DIR}/src
          ${orvant_translated_sources} -ts ${ORVANT_TRANSLATION_TEMPLATE}
  DEPENDS ${orvant_translated_sources}
  COMMENT "The translation template"
  VERBATIM)
add_custom_target(orvant_translation_template ALL DEPENDS ${ORVANT_TRANSLATION_TEMPLATE})

/*
 * Names the made-up element both parsers place above the document's own.
 */
#pragma once

namespace treeloom {
inline constexpr const char* rootElementName = "Treeloom_Root_Element";
}

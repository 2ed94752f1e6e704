#pragma once

#include "storytool/StoryWalk.h"

#include <string>
#include <string_view>

namespace storytool {

// Text made safe for HTML and XML, in content and in quoted attributes.
std::string htmlEscaped(std::string_view text);

// Story time for a person: "m:ss", or "h:mm:ss" from an hour on.
std::string clockTime(double seconds);

// The walk as one self-contained HTML page (inline CSS and SVG, no script, nothing fetched):
// endings with a bar of how often each was reached, the shortest and longest path to each with
// its story time, dead ends, coverage; the title names the file, the runs and the seed.
std::string walkReportHtml(const WalkResult& result, const WalkOptions& options);

} // namespace storytool

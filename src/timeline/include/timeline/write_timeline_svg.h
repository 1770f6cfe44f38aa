// The timeline of a session as an SVG picture, in UTF-8 as SVG requires: the sequences, one lane
// per window, the page views coloured by site with their tooltips, the marks, the clock-time axis
// and the legend. The same timeline gives the same bytes on every run and every host.
#pragma once

#include <string>

#include "timeline/session_timeline.h"

namespace tovik {

std::string writeTimelineSvg(const SessionTimeline& timeline);

}  // namespace tovik

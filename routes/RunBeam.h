// A quick good run that visits no base twice: the runs one hop longer at a
// time, only the likeliest few kept at each hop (a beam). It proves nothing:
// the planner shows its run early and the layers leave out more of the runs
// that cannot beat it. Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <optional>

#include "routes/Reach.h"
#include "routes/RunHops.h"
#include "routes/RunStanding.h"

namespace tarnwick::routes::search {

// The best run met while keeping, after each hop, at most `width` runs (and
// at most a few standing at any one base, none beaten there on both credits
// and jumps), the likeliest first: for the total profit the most credits, for
// the profit per jump the most credits per jump made and still to make.
// Every load exact; nothing when asked to stop or no run is allowed.
std::optional<Standing> beamRun(Hops& hops, const Reach& reach, const RunRequest& request, std::size_t width,
                                const SearchWatch& watch);

}  // namespace tarnwick::routes::search

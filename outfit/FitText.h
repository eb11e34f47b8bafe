// A loadout shared as text, as a trade run is (routes/RunText.h): "Tarnwick
// fit 1", then the inputs of Fit for me one a line ("Ship: Anubis"), then
// "Loadout:" and the answer, each mount's weapon and the figures. Reading
// takes the inputs alone, every one or none; the fit is worked out again.
// Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "outfit/Fit.h"

namespace tarnwick::outfit {

inline constexpr int kFitTextVersion = 1;

// The mount's name as a person reads it: "Gun 1", "Turret 2".
std::string mountName(Kind kind, int mount);

// The text of a fit: the request and the loadout found for it with its
// figures (the loadout's words when it is not fitted).
std::string fitText(const Catalog& catalog, const FitRequest& request, const Fit& fit);

struct SharedFit {
  std::optional<FitRequest> request;
  std::string trouble;
};
// The ship is found by its name in the catalog given.
SharedFit readFitText(const Catalog& catalog, std::string_view text);

}  // namespace tarnwick::outfit

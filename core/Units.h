// The page's length units: document coordinates are points (1/72 inch).
#pragma once

namespace velmar {

// Document points per millimetre, the one factor used wherever millimetres are shown or entered.
inline constexpr double PointsPerMillimetre = 2.834653369727658;

} // namespace velmar

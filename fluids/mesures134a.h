// What a trainee measures on the installation in each scenario of the R134a diagram exercise: the
// exercise shows them, and the generator reads on the chart it draws where the cycle's states lie
// (DrawnCycle134a).
#pragma once

namespace fluids {

struct Measures134a {
    double suctionGauge;   // bar gauge; the chart reads one bar more (absolute, as its scale counts)
    double suctionC;       // degC
    double liquidC;        // at the expansion valve's inlet, degC
    double dischargeGauge; // bar gauge
    double dischargeC;
    double evaporatorOutletC;
};
inline constexpr double gaugeToChart134a = 1;

inline constexpr Measures134a mesures134A[] = {
    {.suctionGauge = 1.0,
     .suctionC = 0,
     .liquidC = 25,
     .dischargeGauge = 11.0,
     .dischargeC = 60,
     .evaporatorOutletC = -6},
    {.suctionGauge = 1.5,
     .suctionC = 0,
     .liquidC = 30,
     .dischargeGauge = 11.3,
     .dischargeC = 65,
     .evaporatorOutletC = -4},
    {.suctionGauge = 2.0,
     .suctionC = 10,
     .liquidC = 20,
     .dischargeGauge = 12.9,
     .dischargeC = 70,
     .evaporatorOutletC = 4},
    {.suctionGauge = 2.4,
     .suctionC = 10,
     .liquidC = 25,
     .dischargeGauge = 11.0,
     .dischargeC = 65,
     .evaporatorOutletC = 5},
};

// Where the chart draws a scenario's cycle, in the exercise box's scale (x the enthalpy, y from the
// box's top): the suction (h1, y1), the discharge (h2, y2), the valve's inlet (h3, y2) and outlet
// (h3, y1); the lowest and highest pressures, in tenths of a bar, that the readout shows on the two
// rows nearest the suction's and the discharge's height, at 100 % and at 125 % (where one row spans
// more than a tenth, the line drawn there reads more than the tenth each side that the pressure test
// takes); and the highest enthalpy that the readout shows over the dew line's pixels on the rows
// whose pressure the suction's test takes (a reading there is on the dew line, where the measured
// temperature asks for superheat). Written by the generator from the chart, a row a scenario in
// their order.
struct DrawnCycle134a {
    double h1, y1, h2, y2, h3;
    int suctionLowest, suctionHighest, dischargeLowest, dischargeHighest;
    int highestDewReading;
};

} // namespace fluids

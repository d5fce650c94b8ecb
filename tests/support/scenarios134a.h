// The R134a diagram exercise's four scenarios as its tests take them, from the exercise's own
// table: the measurements the circuit shows and the points the exercise first expected.
#pragma once

struct Scenario134a {
    // Gauge pressures, bar; temperatures, degC: suction, liquid at the valve inlet, discharge.
    double aspiration, tAspiration, tLiquide, refoulement, tRefoulement;
    // The points first expected: enthalpies, kJ/kg; heights in the diagram box's scale, from its top.
    double h1, y1, h2, y2, h3;
};
inline constexpr Scenario134a kScenarios134a[] = {
    {1, 0, 25, 11, 60, 399.8, 320.6, 439, 181.6, 234.7},
    {1.5, 0, 30, 11.3, 65, 397.9, 307.5, 441.8, 174.5, 242.4},
    {2, 10, 20, 12.9, 70, 405.6, 288.3, 447.5, 173.3, 228.1},
    {2.4, 10, 25, 11, 65, 404.6, 277.8, 443.7, 181.6, 234.7},
};
